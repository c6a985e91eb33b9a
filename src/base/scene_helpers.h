#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/time/async_operation.h"
#include "engine/time/tween.h"

namespace tavo::KeshServer {

namespace Utilities {

/// The object at the path `name` under `root`, or else under the first of its descendants, depth first, that has one.
SceneObject* GetChildByName(const SceneObject& root, std::string_view name);

void ReverseChildren(SceneObject& target);

/// Moves `object` in a straight line from where it is now.
Tween GoToTarget(SceneObject& object, Vector3 target, float seconds);

}  // namespace Utilities

namespace EngineExtensions {

/// For a step routine to await `operation`.
RoutineWait GetAwaiter(const AsyncOperation& operation);

/// Destroys every child at the end of the frame.
SceneObject& DestroyChilldren(SceneObject& parent);

}  // namespace EngineExtensions
}  // namespace tavo::KeshServer
