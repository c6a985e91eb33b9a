/*
 * Keeps a visual in the stage's list while it is enabled, so disabled ones neither advance nor
 * draw.
 */
#include "engine/effects/effect_visual.h"

#include "engine/effects/effect_stage.h"
#include "engine/scene/engine.h"

namespace tavo {

void EffectVisual::OnEnable() {
    EngineState<EffectStage>().Visuals.Add(*this);
}

void EffectVisual::OnDisable() {
    EngineState<EffectStage>().Visuals.Remove(*this);
}

}  // namespace tavo
