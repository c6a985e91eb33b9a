/*
 * Renders single notes to samples. PlayNote makes a silent buffer long enough for the note and its
 * release, fills it by one of four methods (struck partials, a blown tone, a swelling chord of
 * sines or filtered noise) and shapes it with the instrument's envelope. Resonator is the common
 * source of sines and of the noise band.
 */
#include "engine/audio/synth/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "engine/core/math.h"

namespace tavo {
namespace {

constexpr double kSampleSeconds = 1.0 / kSampleRate;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr float kHighestPartialHertz = 14000;

/// One overtone of something struck or plucked.
struct Partial {
    float Ratio;  ///< To the note's frequency.
    float Level;
    float Decay;  ///< Per second, at middle C.
};

// Ratios just off whole numbers keep the overtones from being perfectly in tune: at 440 Hz the
// fourth sounds at 1760.88 Hz instead of 1760.
constexpr std::array<Partial, 7> kHarpPartials{{{1, 1, 1.3f},
                                                {2, .42f, 2.2f},
                                                {3, .2f, 3.4f},
                                                {4.002f, .1f, 5},
                                                {5.005f, .05f, 7},
                                                {6.01f, .03f, 10},
                                                {7.02f, .015f, 14}}};
// The first two partials lie 0.88 Hz apart for a note of 440 Hz, which makes the tone beat slowly.
constexpr std::array<Partial, 9> kLutePartials{{{1, .6f, 2},
                                                {1.002f, .25f, 1.6f},
                                                {2, .55f, 2.8f},
                                                {3.003f, .36f, 4},
                                                {4.005f, .22f, 5.5f},
                                                {5.01f, .1f, 8},
                                                {7.02f, .07f, 13},
                                                {8.03f, .05f, 17},
                                                {10.05f, .03f, 25}}};
constexpr std::array<Partial, 5> kBellPartials{
    {{1, .8f, 1.8f}, {1.003f, .25f, 1.5f}, {2.76f, .22f, 5}, {5.4f, .09f, 11}, {8.93f, .03f, 20}}};
// With such high decays the sound is a knock: at 32 per second the lowest partial falls to about a
// third in 1/32 second.
constexpr std::array<Partial, 4> kWoodPartials{{{1, 1, 32}, {2.57f, .45f, 55}, {4.1f, .25f, 85}, {6.7f, .12f, 130}}};
constexpr std::array<Partial, 5> kDrumPartials{
    {{1, 1, 20}, {1.59f, .55f, 32}, {2.14f, .4f, 44}, {2.65f, .25f, 60}, {4.06f, .15f, 90}}};

/// The seconds over which a note fades in, and out after it is let go.
struct Envelope {
    float Attack;
    float Release;
};

Envelope EnvelopeOf(const Note& note) {
    switch (note.Voice) {
        case Instrument::Harp:
        case Instrument::Lute:
        case Instrument::Bell: return {0.003f, 0.3f};
        case Instrument::Wood:
        case Instrument::Drum: return {0.001f, 0.05f};
        case Instrument::Flute: return {0.07f, 0.11f};
        case Instrument::Pad: return {0.9f, 1.1f};
        case Instrument::Air: break;
    }
    // Air rises for its whole duration and fades for as long again, so a note of 2 seconds sounds
    // for 4.
    return {note.Duration, note.Duration};
}

/// A sine that dies away, at two multiplications a sample.
class Resonator {
public:
    Resonator(double hertz, double decayPerSecond) {
        // The factor by which the sine shrinks from one sample to the next; a decay of 0 gives 1,
        // a sine that never fades.
        const double radius = std::exp(-decayPerSecond * kSampleSeconds);
        feedback_ = 2 * radius * std::cos(hertz * kRadiansPerHertz);
        damping_ = radius * radius;
        unitStrike_ = std::sin(hertz * kRadiansPerHertz);
    }

    /// A single input of 1 starts a sine of amplitude 1.
    float Next(float input = 0) {
        // Each output follows from the two before it, so no sine is computed per sample. The state
        // is kept as double because rounding errors feed back.
        const double output = input * unitStrike_ + feedback_ * last_ - damping_ * beforeLast_;
        beforeLast_ = last_;
        last_ = output;
        return static_cast<float>(output);
    }

private:
    double feedback_;
    double damping_;
    double unitStrike_;
    double last_ = 0;
    double beforeLast_ = 0;
};

void AddSine(std::span<float> samples, float hertz, float level, float decayPerSecond) {
    // Dropping high partials also keeps them from folding back as false lower tones.
    if (hertz > kHighestPartialHertz) return;
    constexpr float kInaudibleAfterDecays = 10;
    // After 10 decay times the level is about 0.00005 of the start. A decay of 20 per second
    // therefore ends after half a second, and the loop below skips the rest.
    const float audible = decayPerSecond > 0 ? kInaudibleAfterDecays / decayPerSecond * kSampleRate : INFINITY;
    if (audible < static_cast<float>(samples.size())) samples = samples.first(static_cast<size_t>(audible));
    Resonator sine(hertz, decayPerSecond);
    // Sets the sine going; the output of this call is not added to the samples.
    sine.Next(level);
    for (float& sample : samples) sample += sine.Next();
}

/// Noise in a band around `hertz`, of about the same loudness whatever the band.
void AddBreath(std::span<float> samples, float hertz, float level) {
    const float decayPerSecond = std::min(hertz, kHighestPartialHertz);
    Resonator band(std::min(hertz, kHighestPartialHertz), decayPerSecond);
    // Uniform noise has a variance of gain²/3, and the resonator scales it by about kSampleRate /
    // (4 * decayPerSecond). With this gain the two cancel, and the effective loudness is close to
    // `level`.
    const float gain = level * std::sqrt(12 * decayPerSecond / kSampleRate);
    // Seeded by the length, so a note of the same length gets the same noise each time.
    std::minstd_rand random(samples.size());
    std::uniform_real_distribution<float> noise(-gain, gain);
    for (float& sample : samples) sample += band.Next(noise(random));
}

void Strike(std::span<float> samples, float hertz, std::span<const Partial> partials) {
    constexpr float kMiddleCHertz = 261.6f;
    // Higher notes die sooner: two octaves above middle C the factor is 2 and each partial lasts
    // half as long.
    const float haste = std::sqrt(hertz / kMiddleCHertz);
    for (const Partial& partial : partials)
        AddSine(samples, hertz * partial.Ratio, partial.Level, partial.Decay * haste);
}

/// A soft, nearly pure tone whose vibrato sets in once the note has settled.
void Blow(std::span<float> samples, float hertz) {
    constexpr float kVibratoHertz = 4.8f;
    constexpr float kVibratoDepth = 0.004f;
    constexpr float kTremoloDepth = 0.08f;
    constexpr float kSagPerSecond = 0.15f;
    Resonator vibrato(kVibratoHertz, 0);
    // Starts the vibrato's sine, which has no decay and so needs no further input.
    vibrato.Next(1);
    double phase = 0;
    double seconds = 0;
    for (float& sample : samples) {
        const auto age = static_cast<float>(seconds += kSampleSeconds);
        // The same sway drives pitch and loudness, growing between 0.25 and 0.8 seconds into the
        // note.
        const float sway = vibrato.Next() * InverseLerp(0.25f, 0.8f, age);
        // The phase is summed up step by step, so that a changing frequency bends the tone without
        // a jump. At 440 Hz the vibrato reaches 1.76 Hz either way.
        phase += hertz * (1 + kVibratoDepth * sway) * kRadiansPerHertz;
        const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        // This overwrites the buffer, so the breath has to be added afterwards. The sag leaves 1 /
        // 1.3, about 77%, after 2 seconds.
        sample = static_cast<float>(tone) * (1 + kTremoloDepth * sway) / (1 + kSagPerSecond * age);
    }
    AddBreath(samples, 2 * hertz, 0.015f);
}

/// Three dark voices, a little out of tune with each other.
void Swell(std::span<float> samples, float hertz) {
    // For 440 Hz the side voices are at about 438.8 and 441.5 Hz, and their slow beating makes the
    // sound move.
    for (const auto& [tuning, level] : {std::pair{1.0f, 0.55f}, {0.9972f, 0.2f}, {1.0035f, 0.2f}}) {
        for (const float harmonic : {1.0f, 2.0f, 3.0f, 4.0f}) {
            // The second harmonic has a quarter of the first one's level, the fourth a sixteenth.
            // Without decay, the fade is left to the envelope.
            AddSine(samples, hertz * tuning * harmonic, level / (harmonic * harmonic), 0);
        }
    }
}

// The first and the last sample become 0, which avoids clicks. In a note shorter than its attack
// and release together, the two overlap and multiply, so it stays below full level.
void ApplyEnvelope(std::span<float> samples, Envelope envelope) {
    for (size_t i = 0; i < samples.size(); ++i) {
        const float sinceStart = static_cast<float>(i) / kSampleRate;
        const float untilEnd = static_cast<float>(samples.size() - 1 - i) / kSampleRate;
        samples[i] *= glm::smoothstep(0.0f, envelope.Attack, sinceStart);
        samples[i] *= glm::smoothstep(0.0f, envelope.Release, untilEnd);
    }
}

}  // namespace

// A harp note of 0.5 seconds sounds for 0.8, as the release follows the written duration.
float SoundingSeconds(const Note& note) {
    return note.Duration + EnvelopeOf(note).Release;
}

std::vector<float> PlayNote(const Note& note) {
    // Starts as zeros, which the methods that add to the samples rely on.
    std::vector<float> samples(static_cast<size_t>(SoundingSeconds(note) * kSampleRate));
    switch (note.Voice) {
        case Instrument::Harp: Strike(samples, note.Frequency, kHarpPartials); break;
        case Instrument::Lute: Strike(samples, note.Frequency, kLutePartials); break;
        case Instrument::Bell: Strike(samples, note.Frequency, kBellPartials); break;
        case Instrument::Wood: Strike(samples, note.Frequency, kWoodPartials); break;
        case Instrument::Drum: Strike(samples, note.Frequency, kDrumPartials); break;
        case Instrument::Flute: Blow(samples, note.Frequency); break;
        case Instrument::Pad: Swell(samples, note.Frequency); break;
        case Instrument::Air: AddBreath(samples, note.Frequency, 0.4f); break;
    }
    ApplyEnvelope(samples, EnvelopeOf(note));
    return samples;
}

}  // namespace tavo
