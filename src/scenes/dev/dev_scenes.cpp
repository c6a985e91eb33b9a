/*
 * Lists the development scenes as pairs of a name and the function that builds it. A builder is a
 * plain function pointer, so an entry may be a function or a lambda without captures, as for the
 * empty scene.
 */
#include "scenes/dev/dev_scenes.h"

#include "engine/scene/scene.h"
#include "scenes/arena/lobby/lobby_scene.h"
#include "scenes/dev/cinema_scene.h"
#include "scenes/dev/hamlet_scene.h"
#include "scenes/dev/helpers_scene.h"
#include "scenes/dev/heroes_scene.h"
#include "scenes/dev/lightmapper_scene.h"
#include "scenes/dev/widgets_scene.h"

namespace tavo {

std::vector<DevScene> DevScenes() {
    return {
        {"empty", [](Scene&) {}},
        {"hamlet", BuildHamlet},
        {"reveal", BuildGrowingHamlet},
        {"helpers", BuildHelpersScene},
        {"cinema", BuildCinemaScene},
        {"LightMapper", BuildLightMapperScene},
        {"lobby", BuildLobbyScene},
        {"heroes", BuildHeroesScene},
        {"widgets", BuildWidgetsScene},
    };
}

}  // namespace tavo
