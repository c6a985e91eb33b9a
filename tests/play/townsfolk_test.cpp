/*
 * Plays the town and checks its walking people: they are animated only in view and up to a cap,
 * keep their destination while the map is hidden, and vanish and return with the settings sliders,
 * as the trees do. The tests read the live managers directly, so each enters the town before it
 * asks them anything.
 */
#include "core/scene_flow/inter_scene_manager.h"
#include "engine/animation/baked/instanced_animator.h"
#include "engine/navigation/navigation_agent.h"
#include "tests/support/game_fixture.h"
#include "tests/support/town_view.h"
#include "town/ambience/people_manager.h"
#include "town/buildings/buildings_manager.h"

namespace tavo {
namespace {

class Townsfolk : public test::GameFixture {
protected:
    static constexpr Vector2 kSquare{256, 257};

    static PeopleManager& People() { return *PeopleManager::Instance(); }

    // A walker out of view stays active with its animator switched off, so this can be 0 while
    // WalkerCount is above 3.
    static int AnimatedCount() {
        return static_cast<int>(std::ranges::count_if(People().PeasantsPool, [](const auto& walker) {
            return walker->IsActive() && walker->template Get<InstancedAnimator>()->IsEnabled();
        }));
    }

    void DragSliders(float pixels) {
        player.Tap("Buttons/Settings");
        player.Drag("SettingsPanel/Townsfolk", {pixels, 0});
        player.Drag("SettingsPanel/Trees", {pixels, 0});
        player.Tap("SettingsPanel/Close");
    }
};

TEST_F(Townsfolk, WalkTheVillageAndAreAnimatedOnlyInView) {
    EnterTown();
    test::LookAt(player, kSquare, 16);
    player.Wait(12);
    player.Screenshot("townsfolk_village");
    ASSERT_GT(AnimatedCount(), 3);
    const auto& animator = *People().PeasantsPool[0]->Get<InstancedAnimator>();
    EXPECT_NE(EngineState<BakedAnimations>().Find(animator.Animation), nullptr);

    test::LookAt(player, kSquare, 8);
    player.Screenshot("townsfolk_close");
    // The cap of 1 lies below the more than three counted above, so a count of 1 shows the cap at
    // work and not an empty square.
    People().MaxVisiblePeasants = 1;
    test::LookAt(player, kSquare, 30);
    player.Screenshot("townsfolk_far");
    EXPECT_EQ(AnimatedCount(), 1);

    test::LookAt(player, kSquare + Vector2(40, 40), 8);
    EXPECT_GT(People().WalkerCount(), 3);
    EXPECT_EQ(AnimatedCount(), 0);
}

TEST_F(Townsfolk, WalkOnOnceTheHiddenTownIsShownAgain) {
    EnterTown();
    player.WaitUntil([] { return People().WalkerCount() > 0; });
    const SceneObject& walker = *People().PeasantsPool[0];
    player.Step(2);
    // Kept from before the hiding, to show that the walker resumes the same walk instead of
    // choosing a new one.
    const auto goal = walker.Get<NavigationAgent>()->Destination();
    ASSERT_TRUE(goal);

    for (const bool shown : {false, true}) {
        for (const auto& part : InterSceneManager::Instance()->MapObjects) part->SetActive(shown);
        player.Step(2);
        EXPECT_EQ(walker.IsActive(), shown);
    }
    EXPECT_EQ(walker.Get<NavigationAgent>()->Destination(), goal);
}

TEST_F(Townsfolk, TheSettingsEmptyAndFillTheStreetsAndTheWoods) {
    const auto trees = [] { return BuildingsManager::Instance()->SpawnedTrees.size(); };
    EnterTown();
    player.Wait(People().CheckDelay + 1);
    ASSERT_GT(People().WalkerCount(), 0);
    ASSERT_GT(trees(), 0u);

    DragSliders(-400);
    // One second past the manager's own delay, so the wait follows that field if it changes.
    player.Wait(People().CheckDelay + 1);
    EXPECT_EQ(People().WalkerCount(), 0);
    EXPECT_EQ(trees(), 0u);

    DragSliders(400);
    player.WaitUntil([&] { return People().WalkerCount() > 3 && trees() > 100; });
}

}  // namespace
}  // namespace tavo
