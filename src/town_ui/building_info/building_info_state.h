#pragma once

#include "town_ui/building_info/ui_helper.h"

namespace tavo {

struct BuildingInfoState : InfoPanelParts {
    Vector3 RightCorrection{0};  ///< From a building to the point that its bubble points at.
    /// What the bubble follows. It is not its parent, so a building that goes does not take the bubble along.
    Ref<SceneObject> InfoTarget;
    Tween InfoTimerTween;
};

}  // namespace tavo
