/*
 * Runs one navigation step in each frame's navigation phase: surfaces take up blocker changes,
 * agents plan, the crowd is filled and sorted, and then the agents move.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// Spreads the searches of a crowd that sets off at once over a few frames.
constexpr int kMaxPlansPerFrame = 24;

}  // namespace

NavigationWorld::NavigationWorld() {
    Engine::Current().On(FramePhase::Navigation).Add([this] { Advance(Clock::Delta()); });
}

void NavigationWorld::Advance(float seconds) {
    Surfaces.ForEach([](NavigationSurface& surface) { surface.FollowBlockers(); });

    crowd_.Clear();
    int plans = 0;
    Agents.ForEach([&](NavigationAgent& agent) {
        if (!agent.IsOnMesh()) return;
        // Only pending agents count. If 60 ask at once, 24 plan now and the others stay pending
        // for later frames.
        if (agent.IsPathPending() && plans++ < kMaxPlansPerFrame) agent.Plan();
        crowd_.Add(agent.Body());
    });
    Obstacles.ForEach([this](const NavigationObstacle& obstacle) {
        crowd_.Add({obstacle.Object().Position(), obstacle.Radius, &obstacle.Object()});
    });
    crowd_.Sort();

    // Moving starts after the crowd is complete, so agents steer by one common picture of it. With
    // no time passed, plans are still made.
    if (seconds > 0) Agents.ForEach([&](NavigationAgent& agent) { agent.Move(seconds, crowd_); });
}

}  // namespace tavo
