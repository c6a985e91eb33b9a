/*
 * Connects the list of visuals to the engine: the Effects phase advances them by the frame's time,
 * and each view paints them.
 */
#include "engine/effects/effect_stage.h"

#include "engine/effects/effect_visual.h"
#include "engine/time/clock.h"

namespace tavo {

EffectStage::EffectStage() {
    Engine::Current().On(FramePhase::Effects).Add([this] {
        Visuals.ForEach([delta = Clock::Delta()](EffectVisual& visual) { visual.Advance(delta); });
    });
    EngineState<RenderStage>().OnView.Add([this](const PlannedView& view) { painter_.Paint(Visuals, view); });
}

}  // namespace tavo
