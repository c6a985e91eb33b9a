#pragma once

#include "engine/scene/component.h"

namespace tavo {

class EffectBatch;

/// Base of particle systems, lines and trails. All those that a camera sees are drawn in one call, and none builds any
/// geometry until then.
class EffectVisual : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Once a frame, in game time.
    virtual void Advance(float seconds) = 0;
    virtual void Draw(EffectBatch& batch) const = 0;

    int Order = 0;  ///< Higher ones are drawn over lower ones; equal ones far to near.
    float Opacity = 1;
    Ref<SceneObject> Goal;  ///< Where particles arrive as they die, and where a line ends.
};

}  // namespace tavo
