#pragma once

#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tavo {

/// Selects, alone, the Selectable that a tap beside the interface hits through the main camera. A tap on anything else
/// in the world deselects all. A scene needs one.
class TapSelector : public Component {
public:
    LayerMask Layers = kAllLayers;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(const Finger& finger) const;
};

}  // namespace tavo
