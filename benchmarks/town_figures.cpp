#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include <sys/resource.h>

#include "benchmarks/allocation_count.h"
#include "benchmarks/figure.h"
#include "engine/render/rendering.h"
#include "engine/time/background.h"
#include "protocol/wire/record_json.h"
#include "tests/support/game_rig.h"
#include "tests/support/town_view.h"
#include "town/buildings/buildings_manager.h"
#include "town/terrain/terrain_mod.h"

namespace tavo::bench {
namespace {

constexpr int kSegmentsAcross = 7;
constexpr int kUsualBuildings = 300;

double MedianOf(int rounds, const std::function<double()>& measure) {
    std::vector<double> values(rounds);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A town of 49 segments with all its trees grown, seen from the highest zoom over its middle.
class LargeTown : public test::GameRig {
public:
    explicit LargeTown(int buildings = kUsualBuildings) {
        Prepare([buildings](server::Player& owner) { server::MakeLargeTown(owner, kSegmentsAcross, buildings); });
        EnterTown();
        test::LookAt(player, {KeshServer::kMapCentre, KeshServer::kMapCentre}, test::TownCamera().MaxZoom);
        player.Step(kSegmentsAcross * kSegmentsAcross * BuildingsManager::Instance()->MaxTreesPerSegment);
        EngineState<Background>().WaitUntilIdle();
        player.Wait(1);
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
    static FrameStatistics SettledFrame() {
        for (int frame = 0; frame < 60; ++frame) RunFrame();
        return Rendering::PlanFrame();
    }
};

const Figure kTownDrawCalls("town_draw_calls", AtMost(200), [] {
    const LargeTown town;
    return LargeTown::SettledFrame().DrawCalls;
});

const Figure kTownTriangles("town_triangles", AtMost(250'000), [] {
    const LargeTown town;
    return static_cast<double>(LargeTown::SettledFrame().Triangles);
});

const Figure kTownFrameGrowth("town_frame_growth", AtMost(3), [] {
    const auto frameSeconds = [](int buildings) {
        const LargeTown town(buildings);
        return LargeTown::FrameSeconds();
    };
    return frameSeconds(1000) / frameSeconds(100);
});

const Figure kTownFrameAllocations("town_frame_allocations", AtMost(10), [] {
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
    const LargeTown town;
    LargeTown::SettledFrame();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
});

}  // namespace
}  // namespace tavo::bench
