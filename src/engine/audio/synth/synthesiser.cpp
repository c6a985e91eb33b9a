/*
 * Sums the notes of a score into one track for each ear, adds the reverberation to the whole mix
 * and scales that to 16 bits. The scaling has to come last, as the sum may go far beyond 1 before
 * it. Note volumes therefore set the balance between notes, not the final loudness.
 */
#include "engine/audio/synth/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/audio/synth/instruments.h"
#include "engine/audio/synth/reverb.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

using StereoTrack = std::array<std::vector<float>, 2>;

void MixIn(const Note& note, StereoTrack& track) {
    const std::vector<float> samples = PlayNote(note);
    // Pan becomes an angle from 0 to a quarter turn, so the squares of the two gains add up to the
    // same at every pan; the centre gives each ear 0.707.
    const float angle = (note.Pan + 1) * std::numbers::pi_v<float> / 4;
    const float left = note.Volume * std::cos(angle);
    const float right = note.Volume * std::sin(angle);
    const auto start = static_cast<size_t>(note.Start * kSampleRate);
    for (size_t i = 0; i < samples.size() && start + i < track[0].size(); ++i) {
        track[0][start + i] += samples[i] * left;
        track[1][start + i] += samples[i] * right;
    }
}

std::vector<int16_t> Interleave(const StereoTrack& track, float peak) {
    // Above zero, so that a silent track doesn't divide by zero.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const std::vector<float>& channel : track) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    const float scale = peak / loudest * std::numeric_limits<int16_t>::max();
    std::vector<int16_t> samples(2 * track[0].size());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = SaturateTo<int16_t>(track[i % 2][i / 2] * scale);
    return samples;
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score, const std::stop_token& stop) {
    StereoTrack track;
    track.fill(std::vector<float>(static_cast<size_t>(score.Length * kSampleRate)));
    for (const Note& note : score.Notes) {
        // A stop takes effect between notes; one already begun is finished.
        if (stop.stop_requested()) return {};
        MixIn(note, track);
    }
    for (const int ear : {0, 1}) {
        if (stop.stop_requested()) return {};
        AddReverb(track[ear], score.EchoMix, score.EchoSeconds, ear);
    }
    return Interleave(track, score.Peak);
}

}  // namespace tavo
