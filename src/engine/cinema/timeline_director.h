#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tavo {

/// Plays tracks that move objects from key to key, in game time, and stops at the last key of all.
class TimelineDirector : public Component {
public:
    /// A local placement at a time in seconds.
    struct Keyframe {
        float Time = 0;
        Vector3 Position{0};
        Vector3 EulerAngles{0};
        Vector3 Scale{1};
    };

    struct Track {
        Ref<SceneObject> Target;
        std::vector<Keyframe> Keys;  ///< In order of time. The first holds before it, and the last after it.
    };

    std::vector<Track> Tracks;

    /// Goes on from Time().
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    float Duration() const;
    float Time() const { return time_; }
    /// Places the objects at once, playing or not.
    void SetTime(float seconds);

    void OnFrame() override;

private:
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace tavo
