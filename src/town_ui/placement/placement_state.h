#pragma once

#include <vector>

#include "engine/scene/object_template.h"

namespace tavo {

class BuildingsBehaviour;

struct PlacementState {
    /// The one set of placement controls: "Placement/Move" (a PressArea), "Placement/RotateLeft",
    /// "Placement/RotateRight", "ConfirmationPanel/Cancel" and "ConfirmationPanel/Build".
    Ref<SceneObject> BuildingPlacementUI;
    ObjectTemplate DirovIndicatorPrefab;
    std::vector<Ref<BuildingsBehaviour>> DirovIndicatorTargets;  ///< The buildings that have an indicator.
};

}  // namespace tavo
