#pragma once

#include "engine/scene/scene_object.h"

namespace tavo {

/// Lets a tree spring up. Its object stands on a cell's corner; the model takes root within the cell, at a spot and to
/// a size that depend on the cell alone.
class TreeGrowth : public Component {
public:
    Ref<SceneObject> Crown;
    float MinScale = 1;
    float MaxScale = 1;
    float Stray = 0;  ///< How far from the cell's middle it may stand.
    float Seconds = 0;

    void OnFirstActive() override;
};

}  // namespace tavo
