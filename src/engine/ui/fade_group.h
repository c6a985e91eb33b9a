#pragma once

#include "engine/scene/component.h"

namespace tavo::ui {

/// Fades, locks or lets touches through everything at and below its object. Groups within groups combine.
class FadeGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< False disables the controls; they still stop touches.
    bool BlocksTouches = true;  ///< False lets touches through to what lies behind. Alpha has no say in this.

    /// Whether no group or veil at or above `object` disables its controls.
    static bool AllowsInteraction(const SceneObject& object);
};

/// While enabled, hides everything at and below its object and lets touches through, whatever its groups say: for what
/// gives way to something in front of it, apart from the look that its groups give it.
class Veil : public Component {};

}  // namespace tavo::ui
