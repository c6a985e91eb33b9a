#pragma once

#include <cstdint>
#include <cstdlib>

namespace tavo::test {

/// Whether the tests that have a long form are to run it: TAVO_SOAK=1.
inline bool Soaking() {
    return std::getenv("TAVO_SOAK") != nullptr;
}

/// The seed of the run numbered `run` of a random test. TAVO_SEED=n gives every run another.
inline uint64_t SeedOfRun(int run) {
    constexpr uint64_t kRunsPerSeed = 1000;
    const char* seed = std::getenv("TAVO_SEED");
    return (seed ? std::strtoull(seed, nullptr, 10) : 0) * kRunsPerSeed + static_cast<uint64_t>(run);
}

}  // namespace tavo::test
