#pragma once

#include "engine/scene/scene.h"

namespace tavo {

/// Shifts its whole scene, a frame after that has come alive.
class SceneRelocator : public Component {
public:
    Vector3 RelocationAdjuastement{0};

    void OnFirstActive() override { StartRoutine(Relocate()); }

private:
    StepRoutine Relocate() {
        co_await NextFrame();
        for (SceneObject* object : Object().GetScene().TopObjects()) {
            object->SetPosition(object->Position() + RelocationAdjuastement);
        }
    }
};

}  // namespace tavo
