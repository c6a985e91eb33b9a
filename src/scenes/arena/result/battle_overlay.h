#pragma once

namespace tavo {

class ArenaLoadingManager;
class Scene;

/// The versus screen and the result screen, both hidden, with their manager. They outlast `scene`.
ArenaLoadingManager& AddBattleOverlay(Scene& scene);

}  // namespace tavo
