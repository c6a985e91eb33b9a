/*
 * Switches the listed town objects, skipping empty references, and then the strays that are found
 * by their component.
 */
#include "core/scene_flow/inter_scene_manager.h"

#include "engine/scene/scenes.h"

namespace tavo {

void InterSceneManager::MapObjectsSetActive(bool active) {
    for (const Ref<SceneObject>& object : MapObjects) {
        if (object) object->SetActive(active);
    }
    // Inactive ones must be searched too, or objects hidden by an earlier call could not be found
    // and shown again.
    for (const HiddenWithTown* stray : FindComponents<HiddenWithTown>(Search::IncludeInactive)) {
        stray->Object().SetActive(active);
    }
}

}  // namespace tavo
