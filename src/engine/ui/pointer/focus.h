#pragma once

#include "engine/scene/scene_object.h"

namespace tavo::ui {

/// The object whose FocusHandlers have the focus, if any.
SceneObject* Focus();

/// Moves the focus; null clears it.
void SetFocus(SceneObject* object);

}  // namespace tavo::ui
