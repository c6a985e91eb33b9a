#pragma once

#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// Turns its object while the camera is near enough to tell: a mill's sails, a floating crystal.
class TurningPart : public Component {
public:
    /// About the object's own axes.
    explicit TurningPart(Vector3 degreesPerSecond) : speed_(degreesPerSecond) {}

    void OnFirstActive() override;
    void OnFrame() override;

private:
    Vector3 speed_;
    Ref<Camera> camera_;
};

}  // namespace tavo
