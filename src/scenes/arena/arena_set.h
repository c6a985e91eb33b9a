#pragma once

#include <string_view>

namespace tavo {

class Scene;
class SceneObject;

/// Adds the model `name` with a flame on each of its nodes whose name starts with "Fire".
SceneObject& AddArenaSet(Scene& scene, std::string_view name);

}  // namespace tavo
