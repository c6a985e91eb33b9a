#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace tavo {

/// How a bone departs from its rest pose.
struct BonePose {
    Vector3 Turn{0};  ///< Pitch, yaw and roll. Keys blend by angle, so a turn may exceed a full circle.
    Vector3 Move{0};  ///< In the parent's space.
    Vector3 Scale{1};

    bool operator==(const BonePose&) const = default;
};

/// A named moment of a clip.
struct AnimationEvent {
    std::string Name;
    float Time = 0;  ///< Seconds into the clip.
};

/// The pose of every bone at one moment of a clip.
struct AnimationKey {
    float Time = 0;                ///< Seconds from the clip's start.
    std::optional<Ease> Approach;  ///< How the previous key gives way to this one; none is a spline through the keys.
    std::vector<BonePose> Bones;   ///< One for each bone of the clip's set.
};

/// Key frames for the bones of an AnimationSet, which owns it.
struct AnimationClip {
    float Length = 0;  ///< Seconds.
    bool Loops = false;
    std::vector<AnimationKey> Keys;      ///< Rising in time from 0. A loop ends with a key at Length.
    std::vector<AnimationEvent> Events;  ///< In order of time.

    /// Writes the pose at `time`. Beyond its end a loop repeats and any other clip holds its last key.
    void Sample(float time, std::span<BonePose> pose) const;
};

}  // namespace tavo
