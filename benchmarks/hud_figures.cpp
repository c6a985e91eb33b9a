#include "benchmarks/allocation_count.h"
#include "benchmarks/figure.h"
#include "engine/render/rendering.h"
#include "tests/support/game_rig.h"

namespace tavo::bench {
namespace {

/// The median over a second's frames, which leaves out those in which a clock's text changes.
int64_t IdleFrameAllocations() {
    std::array<int64_t, 61> counts{};
    for (int64_t& count : counts) {
        const int64_t before = AllocationCount();
        Engine::Current().Step(test::Player::kFrameSeconds);
        Rendering::PlanFrame();
        count = AllocationCount() - before;
    }
    std::ranges::sort(counts);
    return counts[counts.size() / 2];
}

// The whole frame of the first town is counted, in both layouts, with nothing open and with a panel that dims the
// town standing still over it.
const Figure kHudAllocations("hud_idle_allocations", AtMost(0), Kind::Counted, [] {
    test::GameRig game;
    game.EnterTown();
    game.player.Wait(5);
    int64_t allocations = 0;
    for (int turn = 0; turn < 2; ++turn) {
        game.player.Turn();
        game.player.Wait(0.5f);
        allocations += IdleFrameAllocations();
        game.player.Tap("Buttons/Settings");
        game.player.Wait(0.5f);
        if (!game.player.CanTap("SettingsPanel/Close")) throw std::runtime_error("The settings did not open");
        allocations += IdleFrameAllocations();
        game.player.Tap("SettingsPanel/Close");
    }
    return static_cast<double>(allocations);
});

}  // namespace
}  // namespace tavo::bench
