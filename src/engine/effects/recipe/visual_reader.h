#pragma once

#include <functional>

#include "engine/effects/effect_visual.h"
#include "engine/effects/recipe/part_fields.h"

namespace tavo {

/// What a part of a recipe hands down to the parts within it.
struct PartSetting {
    DataNode Palette;
    float Delay = 0;
};

/// Adds a visual, with all its fields set, to an object under construction.
using VisualMaker = std::function<EffectVisual&(SceneObject&)>;

/// The particle system, line or trail that a part describes; none for a part that has no "shape".
VisualMaker ReadVisual(PartFields& fields, const PartSetting& setting);

}  // namespace tavo
