#pragma once

namespace tavo {

class Scene;

/// Sunlit models under the gallery of widgets.
void BuildWidgetsScene(Scene& scene);

}  // namespace tavo
