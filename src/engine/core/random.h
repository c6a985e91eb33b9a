#pragma once

#include <cstdint>

namespace tavo {

/// Uniform random draws that are the same on every platform for the same seed.
class Random {
public:
    /// Seeded from the system.
    Random();
    explicit Random(uint64_t seed) : state_(seed) {}

    /// The engine's generator, for the game's rules. Seed it to replay them exactly; mere visuals use one of their own.
    static Random& Shared();

    void Seed(uint64_t seed) { state_ = seed; }

    uint64_t Next();
    /// From 0 to below 1.
    float Value();
    /// From `min` to below `max`; `min` when that is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// One entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
    }

private:
    uint64_t state_;
};

}  // namespace tavo
