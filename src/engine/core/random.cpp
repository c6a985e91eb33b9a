/*
 * Advances one 64-bit state by a fixed step for each draw and scrambles it into the result.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/scene/engine.h"

namespace tavo {

Random::Random() : state_(std::random_device()()) {}

Random& Random::Shared() {
    return EngineState<Random>();
}

uint64_t Random::Next() {
    // SplitMix64: the standard distributions differ between libraries.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace tavo
