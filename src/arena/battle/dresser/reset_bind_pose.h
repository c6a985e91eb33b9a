#pragma once

#include "engine/scene/scene_object.h"

namespace tavo {

/// A development aid that poses one skeleton like another.
class ResetBindPose final : public Component {
public:
    /// Gives each own bone the world rotation of the reference's bone of the same name, if there is one.
    void CopyPose() const;

    Ref<SceneObject> OwnRootBone;
    Ref<SceneObject> ReferenceRootBone;
};

}  // namespace tavo
