#pragma once

#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// Where on the screen the main camera shows `target` moved by `correction`, in pixels.
inline Vector3 ScreenPointOf(const SceneObject& target, Vector3 correction) {
    const Camera* camera = Camera::Main();
    return camera ? Vector3(Vector2(camera->WorldToScreenPoint(target.Position() + correction)), 0) : Vector3(0);
}

}  // namespace tavo
