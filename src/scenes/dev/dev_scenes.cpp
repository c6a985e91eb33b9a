#include "scenes/dev/dev_scenes.h"

#include "engine/scene/scene.h"

namespace tavo {

std::vector<DevScene> DevScenes() {
    return {
        {"empty", [](Scene&) {}},
    };
}

}  // namespace tavo
