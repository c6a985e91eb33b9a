#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "tests/support/faults/veteran.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/soak.h"

namespace tavo {
namespace {

size_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

size_t CountObjects(const std::vector<SceneObject*>& objects) {
    size_t count = objects.size();
    for (const SceneObject* object : objects)
        count += CountObjects({object->Children().begin(), object->Children().end()});
    return count;
}

class ArenaRounds : public test::LobbyFixture {
protected:
    struct Footprint {
        size_t Objects;
        size_t Bytes;
    };

    /// From the town to the town. Every other battle is left with blows and spells still under way.
    Footprint PlayRound(int round) {
        // The same dice bring the same heroes, so that the caches of models and effects are soon full.
        Prepare([](server::Player& owner) { owner.Luck = 1; });
        player.Tap("Buttons/Arena");
        WaitForScene(TavoScenes::ArenaMain);
        for (const char* tab : {"Tabs/Character", "Tabs/Skills", "Tabs/Gear", "Tabs/Battle"}) player.Tap(tab);
        const BattleManager& battle = Fight();
        Watch(8);
        if (round % 2 == 1) {
            Wipe(battle.TeamB);
            player.WaitUntil([&] { return player.CanTap("Result/Lobby"); });
        }
        player.Tap(round % 2 == 1 ? "Result/Lobby" : "ArenaTop/Leave");
        WaitForScene(TavoScenes::ArenaMain);
        player.Tap("ArenaTop/Leave");
        WaitForScene(TavoScenes::Map);
        Watch(2);
        return {CountObjects(EngineState<Scenes>().TopObjects()), AllocatedBytes()};
    }

    void Watch(int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) Engine::Current().Step(0.1f);
        player.Step();
        Rendering::PlanFrame();
    }
};

TEST_F(ArenaRounds, ObjectsAndMemoryLevelOff) {
    // A cache of bounded size still takes a step of 4 MB in a few of the early rounds.
    constexpr size_t kRoundsToFillCaches = 25;
    constexpr size_t kSpareBytesInARound = 16 * 1024;
    constexpr size_t kSpareBytesInAll = 256 * 1024;
    test::PrepareVeteran(*this);
    EnterTown();

    std::vector<Footprint> rounds;
    bool hasLevelled = false;
    for (int round = 0; round < (test::Soaking() ? 50 : 4); ++round) {
        const Footprint now = PlayRound(round);
        RecordProperty(fmt::format("round{}", round), fmt::format("{} objects, {} bytes", now.Objects, now.Bytes));
        // A cache grows in some rounds, a leak in all.
        hasLevelled |= round > 0 && now.Bytes <= rounds.back().Bytes + kSpareBytesInARound;
        rounds.push_back(now);
    }
    EXPECT_TRUE(hasLevelled);
    EXPECT_EQ(rounds.back().Objects, rounds[1].Objects);
    if (test::Soaking()) EXPECT_LE(rounds.back().Bytes, rounds[kRoundsToFillCaches].Bytes + kSpareBytesInAll);
}

}  // namespace
}  // namespace tavo
