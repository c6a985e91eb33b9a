/*
 * Loads the map scene at once, with a callback that does nothing.
 */
#include "scenes/start_scene.h"

#include "engine/scene/scenes.h"

namespace tavo {

void LoadTownScene() {
    EngineState<Scenes>().LoadNow("Map.scene", [](Scene&) {});
}

}  // namespace tavo
