#pragma once

#include <cstdint>

#include "engine/effects/effect_painter.h"
#include "engine/effects/effect_random.h"
#include "engine/scene/component_list.h"

namespace tavo {

class EffectVisual;

/// The running visuals, which it moves on once a frame. Reached through EngineState.
class EffectStage {
public:
    EffectStage();

    uint32_t NewSeed() { return seeds_.Next(); }

    ComponentList<EffectVisual> Visuals;

private:
    EffectRandom seeds_{1};
    EffectPainter painter_;
};

}  // namespace tavo
