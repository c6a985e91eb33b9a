#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace tavo {

class SceneObject;

/// The name of `bone` with a last L or R swapped.
std::string OnOtherSide(std::string bone);

/// A BonePose in the form in which clips are blended and applied.
struct BoneOffset {
    Quaternion Turn = kNoRotation;
    Vector3 Move{0};
    Vector3 Scale{1};

    static BoneOffset From(const BonePose& pose);
    BoneOffset BlendedTo(const BoneOffset& other, float weight) const;
};

/// The scene objects that clips move, each with the rest pose in which it was found.
class Skeleton {
public:
    Skeleton() = default;
    /// Looks for each name below `root`, depth first. A bone that the model lacks is left out of every pose.
    Skeleton(SceneObject& root, std::span<const std::string> names);

    void Apply(std::span<const BoneOffset> pose) const;
    /// Poses the bones as `clip` has them at `time`, for baking.
    void Apply(const AnimationClip& clip, float time) const;
    void ReturnToRest() const;

private:
    struct Bone {
        Ref<SceneObject> Object;
        BoneOffset Rest;

        void Apply(const BoneOffset& offset) const;
    };

    std::vector<Bone> bones_;
};

}  // namespace tavo
