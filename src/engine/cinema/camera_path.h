#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tavo {

/// Flies an object along a smooth curve through waypoints, in game time.
class CameraPath : public Component {
public:
    struct Waypoint {
        Vector3 Position{0};
        Vector3 Focus{0};   ///< The world point that is looked at from here.
        float Seconds = 1;  ///< To the next waypoint.
    };

    Ref<SceneObject> Target;
    std::vector<Waypoint> Waypoints;

    /// From the first waypoint; it stops by itself at the last.
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    /// The index of the waypoint passed last, plus the share of the way to the next.
    float Progress() const { return progress_; }

    void OnFrame() override;

private:
    void MoveTo(float seconds);

    float seconds_ = 0;
    float progress_ = 0;
    bool playing_ = false;
};

}  // namespace tavo
