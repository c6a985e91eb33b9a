#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace tavo::ui {

/// The object of the topmost graphic that takes touches at a screen point, if any. Does pending layout first.
SceneObject* HitTest(Vector2 screenPoint);

/// Whether a touch at a screen point would land on `object` or on something below it.
bool IsPointerOver(const SceneObject& object, Vector2 screenPoint);

}  // namespace tavo::ui
