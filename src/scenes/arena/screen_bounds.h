#pragma once

#include "engine/core/geometry.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// The box in which `camera` shows the meshes at and below `root`, in window pixels; empty when it shows none.
Rect ScreenBoundsOf(const SceneObject& root, const Camera& camera);

}  // namespace tavo
