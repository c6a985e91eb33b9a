#pragma once

#include <optional>

#include "engine/render/lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tavo {

enum class LightKind { Directional, Point };

/// How a light went into a lightmap.
struct LightBaking {
    int BakeType = 0;
    int MixedMode = 0;
};

/// Of the directional lights, which shine along Forward(), the one with the strongest shadows is the sun and two more
/// are fills. A view takes the eight point lights nearest to it.
class Light : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void AddTo(Lighting& lighting) const;

    LightKind Kind = LightKind::Directional;
    Color Tint = kSunColor;
    float Intensity = 1;
    float Range = 10;                   ///< Of a point light.
    float ShadowStrength = 0;           ///< Of a directional light, 0..1.
    LayerMask Layers = kAllLayers;      ///< It lights the cameras that see any of these.
    std::optional<LightBaking> Baking;  ///< A baked light shines from its lightmap alone.
};

}  // namespace tavo
