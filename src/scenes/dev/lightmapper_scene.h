#pragma once

namespace tavo {

class Scene;

/// The levels of the cottage by moonlight, to judge the lamplight that is baked for them.
void BuildLightMapperScene(Scene& scene);

}  // namespace tavo
