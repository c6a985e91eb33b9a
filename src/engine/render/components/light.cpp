/*
 * Enters running lights in the RenderStage and sorts each into the sun, the fills or the points of
 * a Lighting.
 */
#include "engine/render/components/light.h"

#include <utility>

#include "engine/render/components/render_stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {

void Light::OnEnable() {
    EngineState<RenderStage>().Lights.Add(*this);
}

void Light::OnDisable() {
    EngineState<RenderStage>().Lights.Remove(*this);
}

void Light::AddTo(Lighting& lighting) const {
    if (Baking) return;
    if (Kind == LightKind::Point) {
        lighting.Points.push_back({Object().Position(), Tint, Intensity, Range});
        return;
    }
    DirectionalLight light{Object().Forward(), Tint, Intensity};
    if (lighting.Sun.Tint == kBlack || ShadowStrength > lighting.ShadowStrength) {
        // The swap leaves the former sun in `light`, which then goes to the fills unless it was
        // just the black, empty place. With strengths 0 and then 0.8, the second light becomes the
        // sun and the first a fill.
        std::swap(light, lighting.Sun);
        lighting.ShadowStrength = ShadowStrength;
    }
    if (light.Tint != kBlack) lighting.Fills.push_back(light);
}

}  // namespace tavo
