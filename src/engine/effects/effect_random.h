#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/math.h"

namespace tavo {

/// The draws behind a visual, kept apart from the game's generator so that what is shown never changes what happens.
/// It costs nothing to seed, so a particle stores its seed and draws the same values again whenever it is looked at.
class EffectRandom {
public:
    explicit EffectRandom(uint32_t seed) : state_(seed) {}

    uint32_t Next() {
        state_ = state_ * 747796405u + 2891336453u;
        const uint32_t word = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
        return (word >> 22u) ^ word;
    }

    /// From 0 up to 1.
    float Unit() { return static_cast<float>(Next() >> 8u) * 0x1p-24f; }
    float Between(float min, float max) { return min + (max - min) * Unit(); }
    float Radians() { return Unit() * 2 * std::numbers::pi_v<float>; }
    /// Each axis from -1 up to 1.
    Vector3 InCube() { return {Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

    /// A unit vector whose y is at least `lowest`.
    Vector3 Direction(float lowest = -1) {
        const float y = Between(lowest, 1);
        const float angle = Radians();
        const float reach = std::sqrt(1 - y * y);
        return {reach * std::sin(angle), y, reach * std::cos(angle)};
    }

private:
    uint32_t state_;
};

}  // namespace tavo
