#include "engine/audio/synth/reverb.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/synth/instruments.h"

namespace tavo {
namespace {

/// In samples; primes, so that the echoes never line up.
constexpr std::array kWallDelays{1193, 1327, 1451, 1601, 1741, 1877, 2027, 2179};
constexpr std::array kScatterDelays{599, 419, 283, 173};
constexpr int kEarDelay = 38;
/// The share of each echo's brightness that a wall swallows.
constexpr float kWallSoftness = 0.35f;
constexpr float kScatterGain = 0.6f;
/// Keeps dying echoes out of the denormal numbers, which are slow.
constexpr float kNoiseFloor = 1e-15f;

/// A repeating echo that grows duller.
void AddWallEchoes(std::span<const float> dry, std::span<float> wet, int delay, float seconds) {
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (seconds * kSampleRate));
    const float gain = std::sqrt((1 - feedback * feedback) / kWallDelays.size());
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        dulled = line[at] + (dulled - line[at]) * kWallSoftness;
        wet[i] += dulled * gain;
        line[at] = dry[i] + dulled * feedback + kNoiseFloor;
    }
}

/// An all-pass filter: smears each echo into many without colouring it.
void Scatter(std::span<float> samples, int delay) {
    std::vector<float> line(delay);
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
        const float fed = samples[i] + line[at] * kScatterGain;
        samples[i] = line[at] - fed * kScatterGain;
        line[at] = fed;
    }
}

}  // namespace

void AddReverb(std::span<float> samples, float mix, float seconds, int ear) {
    if (mix <= 0 || seconds <= 0) return;
    std::vector<float> wet(samples.size());
    for (const int delay : kWallDelays) AddWallEchoes(samples, wet, delay + ear * kEarDelay, seconds);
    for (const int delay : kScatterDelays) Scatter(wet, delay + ear * kEarDelay);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * mix;
}

}  // namespace tavo
