#pragma once

namespace tavo {

class BattleManager;
class Scene;

/// The ring, its light and camera, and the driver that fights the state hub's battle in it.
BattleManager& BuildBattleScene(Scene& scene);

}  // namespace tavo
