/*
 * Checks that the render buffer shrinks while frames are slow and returns to full size once they
 * are fast.
 */
#include "core/settings/dynamic_resolution_manager.h"
#include "engine/platform/frame_timing.h"
#include "engine/render/rendering.h"
#include "tests/support/game_fixture.h"

namespace tavo {
namespace {

using RenderScale = test::GameFixture;

TEST_F(RenderScale, FollowsTheFrameTimeAsTheServerAsks) {
    EnterTown();
    const DynamicResolutionManager& manager = *DynamicResolutionManager::Instance();
    // Twice the captured times and 20 more, so that times from the earlier load are pushed out.
    const int frames = 2 * static_cast<int>(manager.CapturedTimes.size()) + 20;
    ReportFrameTiming({.CpuFrameTime = 200});
    player.Step(frames);
    EXPECT_LT(Rendering::BufferScale().x, 1);
    ReportFrameTiming({.CpuFrameTime = 1});
    player.Step(frames);
    EXPECT_EQ(Rendering::BufferScale(), Vector2(1));
}

}  // namespace
}  // namespace tavo
