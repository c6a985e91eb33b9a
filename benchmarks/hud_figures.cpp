#include <algorithm>
#include <stdexcept>

#include "benchmarks/allocation_count.h"
#include "benchmarks/figure.h"
#include "engine/input/selectable.h"
#include "engine/render/rendering.h"
#include "tests/support/game_rig.h"
#include "tests/support/town_view.h"
#include "town/buildings/buildings_manager.h"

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

constexpr Vector3 kBay{280, 1.2f, 236};  ///< Water beside the shore, where land is for sale.
constexpr int kVillageHall = 14;

/// Taps the point of the world, seen from above, and waits for what it opens to settle.
void TapOnTheMap(test::Player& player, Vector3 point) {
    Selectable::DeselectAll();
    test::LookAt(player, {point.x, point.z}, 24);
    player.TapWorld(point);
    player.Wait(0.5f);
}

// The whole frame of the first town is counted, in both layouts: with nothing open, with a panel that dims the town
// standing still over it, and with the bubbles over the map that keep clear of the HUD, the land for sale's and a
// building's.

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
        TapOnTheMap(game.player, kBay);
        if (!game.player.SeesWidget("LandPanel")) throw std::runtime_error("The land for sale did not show");
        allocations += IdleFrameAllocations();
        const auto& spawned = BuildingsManager::Instance()->SpawnedBuildings;
        const auto hall = std::ranges::find(spawned, kVillageHall, &SpawnedBuildingData::BuildingId);
        if (hall == spawned.end()) throw std::runtime_error("The town has no Village Hall");
        TapOnTheMap(game.player, hall->SpawendObject->Position());
        if (!game.player.Sees("Village Hall")) throw std::runtime_error("The Village Hall's bubble did not show");
        allocations += IdleFrameAllocations();
        Selectable::DeselectAll();
    }
    return static_cast<double>(allocations);
});

}  // namespace
}  // namespace tavo::bench
