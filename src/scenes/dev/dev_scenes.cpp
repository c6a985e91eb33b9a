#include "scenes/dev/dev_scenes.h"

#include "engine/scene/scene.h"
#include "scenes/dev/hamlet_scene.h"
#include "scenes/dev/widgets_scene.h"

namespace tavo {

std::vector<DevScene> DevScenes() {
    return {
        {"empty", [](Scene&) {}},
        {"hamlet", BuildHamlet},
        {"widgets", BuildWidgetsScene},
    };
}

}  // namespace tavo
