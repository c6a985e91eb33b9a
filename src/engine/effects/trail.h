#pragma once

#include <vector>

#include "engine/effects/effect_look.h"
#include "engine/effects/effect_visual.h"

namespace tavo {

/// A strip along the way that its object has come. Hiding the object drops it.
class Trail final : public EffectVisual {
public:
    void OnEnable() override;
    void Advance(float seconds) override;
    void Draw(EffectBatch& batch) const override;

    EffectLook Look;  ///< Its curves, like Width, run from the object to the tail.
    Curve<float> Width{0.2f, 0};
    float Life = 0.3f;  ///< Seconds.

private:
    struct Mark {
        Vector3 Position;
        float Age = 0;
    };

    std::vector<Mark> marks_;  ///< The oldest first.
};

}  // namespace tavo
