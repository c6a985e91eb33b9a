#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/effect_look.h"
#include "engine/effects/effect_visual.h"

namespace tavo {

/// A strip through some points that faces the camera: a beam, a chain, a bolt of lightning.
class LineEffect final : public EffectVisual {
public:
    void OnEnable() override;
    void Advance(float seconds) override { age_ += seconds; }
    void Draw(EffectBatch& batch) const override;

    std::vector<Vector3> Points{Vector3(0), kForward};  ///< In the object's space.

    EffectLook Look;  ///< Its curves, like Width, run from the first point to the last.
    Curve<float> Width{0.2f};
    float Tiling = 1;  ///< How often the shape repeats along the whole line.
    float Scroll = 0;  ///< Repeats a second towards the last point.

    float Life = 0;  ///< Seconds from being shown over which Fade runs; 0 never fades.
    Curve<float> Fade{1, 1, 0};

    float Wave = 0;  ///< The radius of a corkscrew about the straight course.
    float WaveLength = 2;
    float WaveSpeed = 1;  ///< Turns a second.
    float Jag = 0;        ///< How far random kinks stray from the course.
    float JagRate = 15;   ///< New kinks a second.

private:
    /// The points in the world, with more between them where the line bends.
    std::vector<Vector3> Course() const;

    float age_ = 0;
    uint32_t seed_ = 0;
};

}  // namespace tavo
