#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

#include "base/constants.h"
#include "benchmarks/allocation_count.h"
#include "benchmarks/figure.h"
#include "engine/platform/local_settings.h"
#include "engine/render/rendering.h"
#include "engine/time/background.h"
#include "protocol/wire/record_json.h"
#include "tests/support/game_rig.h"
#include "tests/support/town_view.h"
#include "town/ambience/people_manager.h"
#include "town/buildings/buildings_manager.h"
#include "town/terrain/terrain_mod.h"

namespace tavo::bench {
namespace {

constexpr int kSegmentsAcross = 7;
constexpr int kUsualBuildings = 300;
constexpr int kWalkers = 200;
constexpr int kWalkersSliderStep = 5;

double MedianOf(int rounds, const std::function<double()>& measure) {
    std::vector<double> values(rounds);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A town of 49 segments with all its trees grown and all its townsfolk out, seen from the highest zoom over its
/// middle.
class LargeTown : public test::GameRig {
public:
    explicit LargeTown(int buildings = kUsualBuildings) {
        Prepare([buildings](server::Player& owner) { server::MakeLargeTown(owner, kSegmentsAcross, buildings); });
        EnterTown([] { LocalSettings::SetInt(Constants::Prefs::Settings::PeopleMultiplier, kWalkersSliderStep); });
        test::LookAt(player, {KeshServer::kMapCentre, KeshServer::kMapCentre}, test::TownCamera().MaxZoom);
        player.Step(kSegmentsAcross * kSegmentsAcross * BuildingsManager::Instance()->MaxTreesPerSegment);
        EngineState<Background>().WaitUntilIdle();
        player.Wait(1);
        if (buildings >= kUsualBuildings && std::ssize(People().PeasantsPool) < kWalkers)
            throw std::runtime_error("The town has too few townsfolk");
        WaitForAllWalkers();
    }

    static PeopleManager& People() { return *PeopleManager::Instance(); }

    void WaitForAllWalkers() {
        player.WaitUntil([] { return People().WalkerCount() == std::ssize(People().PeasantsPool); });
    }

    /// All that the main thread does in a frame but hand it to the graphics card.
    static void RunFrame() {
        Engine::Current().Step(test::Player::kFrameSeconds);
        Rendering::PlanFrame();
    }

    /// Of the quietest of many short runs, since two towns cannot take turns in one process as TimeRatio would have.
    static double FrameSeconds() {
        double best = std::numeric_limits<double>::max();
        for (int run = 0; run < 100; ++run) best = std::min(best, MedianOf(31, [] { return CpuSeconds(RunFrame); }));
        return best;
    }

    /// A picture may take a few frames to settle, as billboards are taken.
    FrameStatistics SettledFrame() {
        for (int frame = 0; frame < 60; ++frame) RunFrame();
        WaitForAllWalkers();
        return Rendering::PlanFrame();
    }
};

const Figure kTownDrawCalls("town_draw_calls", AtMost(200), Kind::Counted, [] {
    LargeTown town;
    return town.SettledFrame().DrawCalls;
});

const Figure kTownTriangles("town_triangles", AtMost(250'000), Kind::Counted, [] {
    LargeTown town;
    return static_cast<double>(town.SettledFrame().Triangles);
});

// The worst of several heights, since near and distant walkers have different meshes.
const Figure kTownsfolkDrawCalls("townsfolk_draw_calls", AtMost(8), Kind::Counted, [] {
    LargeTown town;
    SceneObject& walkers = *LargeTown::People().PeopleHolder;
    int most = 0;
    for (const float height : {test::TownCamera().MaxZoom, 30.0f, 20.0f, 12.0f}) {
        test::LookAt(town.player, Vector2(KeshServer::kMapCentre), height);
        const int withWalkers = town.SettledFrame().DrawCalls;
        walkers.SetActive(false);
        most = std::max(most, withWalkers - Rendering::PlanFrame().DrawCalls);
        walkers.SetActive(true);
    }
    if (most == 0) throw std::runtime_error("No walker was drawn");
    return most;
});

const Figure kTownFrameGrowth("town_frame_growth", AtMost(3), [] {
    const auto frameSeconds = [](int buildings) {
        const LargeTown town(buildings);
        return LargeTown::FrameSeconds();
    };
    return frameSeconds(1000) / frameSeconds(100);
});

const Figure kTownFrameAllocations("town_frame_allocations", AtMost(10), Kind::Counted, [] {
    const LargeTown town;
    return MedianOf(121, [] {
        const int64_t before = AllocationCount();
        LargeTown::RunFrame();
        return static_cast<double>(AllocationCount() - before);
    });
});

const Figure kMapUpdateVsCopy("map_update_vs_copy", AtMost(3), [] {
    LargeTown town;
    const HeightMap& heights = TerrainMod::Instance()->Heights;
    HeightMap copy = heights;
    const size_t bytes = heights.Row(0).size_bytes() * heights.Side();

    return MedianOf(21, [&] {
        const auto update = std::make_shared<KeshServer::DataUpdate>();
        update->Map = KeshServer::Clone(LargeTown::Hub().Map);
        // While a pass runs, the next would only be queued.
        town.player.WaitUntil([] { return !BuildingsManager::Instance()->IsUpdating(); });
        return CpuSeconds([&] { LargeTown::Hub().OnData(update); }) /
               CpuSeconds([&] { std::memcpy(&copy.At(0, 0), &heights.At(0, 0), bytes); });
    });
});

// The local server runs in the same process and counts too.
const Figure kPeakMemory("peak_memory_mb", AtMost(200), [] {
    LargeTown town;
    town.SettledFrame();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
});

}  // namespace
}  // namespace tavo::bench
