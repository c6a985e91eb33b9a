#include "scenes/town_scene.h"

#include "engine/scene/scenes.h"
#include "scenes/arena/arena_scenes.h"
#include "scenes/start/client_core.h"
#include "scenes/start/start_screen.h"
#include "scenes/town/ambience/ambience.h"
#include "scenes/town/town_world.h"
#include "scenes/town_ui/notices/notices.h"
#include "scenes/town_ui/town_interface.h"
#include "scenes/town_ui/tutorial/tutorial.h"

namespace tavo {
namespace {

/// Each part lives in a folder of its own, and may use what those before it have added.
void AddParts(const TownScene& town) {
    AddClientCore(town);

    // The world: terrain, buildings and the camera's controls.
    AddTownWorld(town);

    // Its ambience.
    AddAmbience(town);

    // The interface.
    AddTownInterface(town);
    AddTutorial(town);
    AddNotices(town);

    // The arena's scenes.
    AddArena(town);

    AddStartScreen(town);
}

void BuildTownScene(Scene& scene) {
    SceneObject& managers = scene.AddObject("Managers");
    SceneObject& world = scene.AddObject("World");
    Camera& camera = world.AddChild("Main Camera").Add<Camera>();
    camera.IsMain = true;
    AddParts({scene, managers, world, camera, managers.Add<StaticManager>()});
}

}  // namespace

void LoadTownScene() {
    EngineState<Scenes>().LoadNow(fmt::format("Map{}", kSceneExtension), BuildTownScene);
}

}  // namespace tavo
