#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tavo {

/// The sky, ambient light and haze of a scene. A camera takes the one enabled last, or else a clear day.
class Atmosphere : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ambience Air;
    LayerMask Layers = kAllLayers;  ///< It holds for the cameras that see any of these.
};

}  // namespace tavo
