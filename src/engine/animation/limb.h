#pragma once

#include "engine/scene/scene_object.h"

namespace tavo {

/// Bends an arm or a leg after each frame's animation so that its end takes the place and the rotation of a target,
/// which is what the clips move. Where the target is too far the limb stretches. It belongs on the upper bone; at rest
/// the limb hangs straight down.
class Limb final : public Component {
public:
    /// Which way the middle joint points when the limb hangs.
    enum class Joint { Elbow, Knee };

    void OnCreate() override;
    void OnAfterFrame() override;

    Ref<SceneObject> Lower;
    Ref<SceneObject> End;
    Ref<SceneObject> Target;
    /// Optional: a second target, which takes over as its scale goes from 0 to 1.
    Ref<SceneObject> Hold;
    /// Optional: a sibling of the upper bone that follows a part of its turn, as a shoulder plate does.
    Ref<SceneObject> Cap;
    Joint Bend = Joint::Elbow;
    Vector3 Lean{0};  ///< Pulls the middle joint this way, in the space of the upper bone's parent.

private:
    float upperLength_ = 0;
    float lowerLength_ = 0;
};

}  // namespace tavo
