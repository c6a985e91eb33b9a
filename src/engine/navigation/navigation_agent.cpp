/*
 * Moves an object along a navigation mesh. Settle ties the agent to a surface and makes its path,
 * Plan searches the way to the destination, and Move takes a step for one frame. SetDestination
 * merely marks a plan as pending. path_ may be used only while surface_ is set, and lastPosition_
 * reveals when something else has moved the object.
 */
#include "engine/navigation/navigation_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/navigation/mesh/mesh_path.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

/// How far from a surface an agent may stand and still be put on it.
constexpr float kSettleReach = 8;
constexpr float kArrivalSlack = 0.02f;
constexpr float kLookAheadSeconds = 0.5f;
/// An agent that makes less than this share of its speed is held up.
constexpr float kHeldUpShare = 0.15f;

}  // namespace

NavigationAgent::NavigationAgent(const AgentSettings& settings) : AgentSettings(settings) {}
// Copies the settings but no path, destination or velocity, so the copy starts at rest.
NavigationAgent::NavigationAgent(const NavigationAgent& original) : Component(original), AgentSettings(original) {}
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::IsOnMesh() {
    if (!IsRunning()) return false;
    // Settles anew when the surface is gone, the object was moved from outside or a rebuild took
    // polygons from the path. This can move the object.
    if (!surface_ || !surface_->IsRunning() || Object().Position() != lastPosition_ || !path_->IsIntact()) Settle();
    return static_cast<bool>(surface_);
}

bool NavigationAgent::Warp(Vector3 position) {
    // Drops the destination first, or Settle would mark it to be planned again.
    ResetPath();
    Object().SetPosition(position);
    Settle();
    return static_cast<bool>(surface_);
}

bool NavigationAgent::SetDestination(Vector3 destination) {
    if (!IsOnMesh()) return false;
    // Repeating the same destination costs no new search, even when called every frame.
    pending_ = pending_ || destination_ != destination;
    destination_ = destination;
    return true;
}

void NavigationAgent::ResetPath() {
    if (surface_) path_->Clear();
    destination_.reset();
    pathState_ = PathState::Complete;
    pending_ = hasPath_ = false;
    velocity_ = Vector3(0);
    avoidance_ = {};
}

void NavigationAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) velocity_ = Vector3(0);
}

float NavigationAgent::RemainingDistance() const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (hasPath_ && surface_) return path_->Length(kInfinity);
    // A way that is still to be planned counts as endless, lest the agent seem to have arrived.
    return pending_ ? kInfinity : 0;
}

void NavigationAgent::OnEnable() {
    EngineState<NavigationWorld>().Agents.Add(*this);
}

void NavigationAgent::OnDisable() {
    EngineState<NavigationWorld>().Agents.Remove(*this);
    // Needs surface_ still set, as the path is cleared only then.
    ResetPath();
    surface_ = nullptr;
    stopped_ = false;
}

void NavigationAgent::Settle() {
    const Scene* scene = &Object().GetScene();
    surface_ = nullptr;
    EngineState<NavigationWorld>().Surfaces.ForEach([&](NavigationSurface& surface) {
        // The first surface in reach from the agent's own scene wins. Until one turns up, a later
        // surface from another scene replaces an earlier one.
        if (surface_ && &surface_->Object().GetScene() == scene) return;
        if (const std::optional<MeshPoint> point = surface.mesh_->Nearest(Object().Position(), kSettleReach)) {
            surface_ = surface;
            path_ = std::make_unique<MeshPath>(*surface.mesh_, *point);
        }
    });
    hasPath_ = false;
    // The destination outlives the path and is planned again from the new place.
    pending_ = destination_.has_value();
    if (surface_) PutAt(path_->Position());
}

void NavigationAgent::PutAt(Vector3 position) {
    Object().SetPosition(position);
    // Read back rather than taken from `position`, because IsOnMesh compares exactly and the
    // object may store it with rounding.
    lastPosition_ = Object().Position();
}

CrowdBody NavigationAgent::Body() const {
    return {lastPosition_, Radius, &Object(), surface_.Get()};
}

void NavigationAgent::Plan() {
    pathState_ = destination_ ? path_->Plan(*destination_) : PathState::Invalid;
    hasPath_ = pathState_ != PathState::Invalid;
    // Cleared after a failure too, so a hopeless destination is not searched for again until it
    // changes or the agent settles anew.
    pending_ = false;
}

void NavigationAgent::Move(float seconds, Crowd& crowd) {
    const bool mayMove = surface_ && hasPath_ && !stopped_;
    const float lookAhead = Speed * std::max(kLookAheadSeconds, seconds);
    // Looks no further than it needs to. With a speed of 4 and a stopping distance of 1, 10 units
    // of way are cut to 3 and leave 2. For an acceleration of 8 the braking limit below is then
    // sqrt(16) = 4, just the full speed.
    const float remaining = mayMove ? path_->Length(StoppingDistance + lookAhead) - StoppingDistance : 0;
    if (remaining <= kArrivalSlack) {
        velocity_ = Vector3(0);
        return;
    }

    const Vector3 from = path_->Position();
    const Vector3 toCorner = (path_->NextCorner() - from) * Vector3(1, 0, 1);
    const Vector3 wanted = Normalized(toCorner);
    const Vector3 heading = avoidance_.Steer(Body(), wanted, remaining, path_->Goal(), crowd);
    // Slow enough to brake in what is left of the way, and never past the corner in a long frame.
    const float speed = std::min({Speed, std::sqrt(Acceleration * remaining), remaining / seconds,
                                  std::max(glm::length(toCorner), Radius) / seconds});
    const Vector3 velocity = MoveTowards(velocity_, heading * speed, Acceleration * seconds);

    path_->MoveTowards(from + velocity * seconds);
    PutAt(path_->Position());
    // Taken from the distance really covered, so a wall that stops the agent also takes its speed.
    // `seconds` must be above zero here.
    velocity_ = (path_->Position() - from) * Vector3(1, 0, 1) / seconds;
    // Compared with the speed allowed now and not with Speed, so that braking near the goal does
    // not count as being held up.
    avoidance_.NoteProgress(glm::length(velocity_) < speed * kHeldUpShare, seconds);
    // Turns to the intended velocity, not to the slide along an edge.
    TurnTowards(velocity, seconds);
}

void NavigationAgent::TurnTowards(Vector3 heading, float seconds) {
    if (TurnSpeed <= 0 || heading == Vector3(0)) return;
    const float yaw = Yaw(Object().Forward());
    // Takes the short way round: from 350 to 10 the difference of -340 becomes 20.
    const float turn = std::remainder(Yaw(heading) - yaw, 360.0f);
    Object().SetEulerAngles({0, yaw + std::clamp(turn, -TurnSpeed * seconds, TurnSpeed * seconds), 0});
}

}  // namespace tavo
