#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/path_state.h"
#include "engine/scene/component.h"

namespace tavo {

class MeshPath;

struct AgentSettings {
    float Speed = 3.5f;       ///< World units a second.
    float Acceleration = 24;  ///< World units a second, each second.
    float TurnSpeed = 540;    ///< Degrees a second towards where it is going; 0 leaves the object's rotation alone.
    float StoppingDistance = 0;
    float Radius = 0.4f;  ///< Other agents keep this clear.
};

/// Walks its object over the surface under it, around other agents and obstacles; of several surfaces it takes one of
/// its own scene. One that stands is never pushed. Switching it off forgets the destination and the stop.
class NavigationAgent final : public Component, public AgentSettings {
public:
    explicit NavigationAgent(const AgentSettings& settings = {});
    NavigationAgent(const NavigationAgent& original);
    ~NavigationAgent() override;

    /// Whether it is running and stands on a surface. If something else has moved the object, it goes on from there.
    bool IsOnMesh();
    /// Puts the object on the surface nearest to `position`, or at `position` if there is none, and forgets the path.
    bool Warp(Vector3 position);

    /// The path is planned later in this frame, or within a few when many ask at once. False when not on a mesh.
    bool SetDestination(Vector3 destination);
    const std::optional<Vector3>& Destination() const { return destination_; }
    void ResetPath();

    /// A stopped agent halts at once and keeps its path.
    void SetStopped(bool stopped);
    bool IsStopped() const { return stopped_; }

    bool IsPathPending() const { return pending_; }
    /// Stays true after arrival.
    bool HasPath() const { return hasPath_; }
    PathState GetPathState() const { return pathState_; }
    /// Along the path; infinite while the first one is pending and 0 when there is none.
    float RemainingDistance() const;
    Vector3 Velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Looks for a surface under the object.
    void Settle();
    void PutAt(Vector3 position);
    CrowdBody Body() const;
    void Plan();
    void Move(float seconds, Crowd& crowd);
    void TurnTowards(Vector3 heading, float seconds);

    Ref<NavigationSurface> surface_;
    std::unique_ptr<MeshPath> path_;  ///< Usable while surface_ is there.
    Vector3 lastPosition_{0};         ///< Where it left its object.
    Vector3 velocity_{0};
    std::optional<Vector3> destination_;
    PathState pathState_ = PathState::Complete;
    Avoidance avoidance_;
    bool pending_ = false;
    bool hasPath_ = false;
    bool stopped_ = false;
};

}  // namespace tavo
