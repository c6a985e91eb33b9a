/*
 * Climbs from the object towards the root and stops at the first enabled veil or non-interactable
 * group.
 */
#include "engine/ui/fade_group.h"

#include "engine/ui/widget.h"

namespace tavo::ui {

bool FadeGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = GetEnabled<FadeGroup>(object);
    if ((group && !group->Interactable) || GetEnabled<Veil>(object)) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace tavo::ui
