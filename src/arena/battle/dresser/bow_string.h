#pragma once

#include "engine/scene/scene_object.h"

namespace tavo {

/// On a bow with the bones "Nock" and, below it, "Arrow". While the archer's right hand holds the string, which the
/// clips say with the scale of the bone "HoldR", the string follows it and an arrow lies on it.
class BowString final : public Component {
public:
    void OnFirstActive() override;
    void OnAfterFrame() override;

private:
    Ref<SceneObject> nock_;
    Ref<SceneObject> arrow_;
    Ref<SceneObject> hold_;
    Vector3 rest_{0};
};

}  // namespace tavo
