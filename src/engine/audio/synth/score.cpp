/*
 * Turns a recipe into a flat list of notes with times in seconds. Read adds the parts one by one,
 * and AddPart starts each at beat 0, so that the parts sound together while the phrases within one
 * follow each other. The list is thus not sorted by time. Read works out the length once the list
 * is complete, and Synthesise sizes its tracks by it.
 */
#include "engine/audio/synth/score.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/audio/synth/instruments.h"
#include "engine/audio/synth/notation.h"
#include "engine/json/data_node.h"

namespace tavo {
namespace {

constexpr float kLongestScoreSeconds = 600;
constexpr float kLooseTimingSeconds = 0.016f;
constexpr float kLooseVolumeShare = 0.25f;

float NumberWithin(const DataNode& node, std::string_view key, float fallback, float lowest, float highest) {
    const float value = node.Get(key, fallback);
    if (value < lowest || value > highest) node[key].Fail(fmt::format("must be from {} to {}", lowest, highest));
    return value;
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6. `pitch`
// is a float because `transpose` may be a fraction.
float FrequencyOf(float pitch) {
    constexpr float kConcertPitch = 69;
    constexpr float kConcertHertz = 440;
    return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12);
}

Instrument ReadInstrument(const DataNode& name) {
    using enum Instrument;
    return name.AsOneOf<Instrument>({{"harp", Harp},
                                     {"lute", Lute},
                                     {"bell", Bell},
                                     {"wood", Wood},
                                     {"drum", Drum},
                                     {"flute", Flute},
                                     {"pad", Pad},
                                     {"air", Air}});
}

void AddPart(const DataNode& recipe, const DataNode& part, std::vector<Note>& notes) {
    part.AllowOnly({"instrument", "volume", "pan", "transpose", "ring", "strum", "loose", "play"});
    const float beatSeconds = 60 / NumberWithin(recipe, "tempo", 60, 20, 2000);
    const float beatsPerBar = recipe.Get("beatsPerBar", 0.0f);
    const Instrument instrument = ReadInstrument(part["instrument"]);
    const float volume = NumberWithin(part, "volume", 1, 0, 4);
    const float pan = NumberWithin(part, "pan", 0, -1, 1);
    const float transpose = NumberWithin(part, "transpose", 0, -24, 24);
    const float ring = NumberWithin(part, "ring", 0, 0, 16);
    const float strum = NumberWithin(part, "strum", 0, 0, 1);
    const float loose = NumberWithin(part, "loose", 0, 0, 1);

    // The seed depends only on the notes so far, so a recipe gives the same slips each time it is
    // read. Another number or order of slip() calls changes the notes that follow.
    std::minstd_rand random(notes.size() + 1);
    const auto slip = [&] { return loose * std::generate_canonical<float, 16>(random); };
    float beat = 0;
    for (const DataNode& name : part["play"].Items()) {
        for (const Chord& chord : ReadPhrase(recipe["phrases"][name.As<std::string>()], beatsPerBar)) {
            // A slip only delays, by up to 16 ms, and is kept out of `beat` so that delays don't
            // add up over the part.
            float start = beat * beatSeconds + slip() * kLooseTimingSeconds;
            for (const int pitch : chord.Pitches) {
                // `ring` is the shortest hold in beats and doesn't put off the next chord: at
                // tempo 120 a chord of 1 beat with a ring of 4 is held for 2 s, while the next is
                // due after 0.5 s.
                notes.push_back({.Voice = instrument,
                                 .Start = start,
                                 .Duration = std::max(chord.Beats, ring) * beatSeconds,
                                 .Frequency = FrequencyOf(static_cast<float>(pitch) + transpose),
                                 .Volume = volume * (1 - slip() * kLooseVolumeShare),
                                 .Pan = pan});
                start += strum;
            }
            beat += chord.Beats;
        }
    }
}

}  // namespace

Score Score::Read(const DataNode& recipe) {
    recipe.AllowOnly({"about", "tempo", "beatsPerBar", "peak", "echoMix", "echoSeconds", "phrases", "parts"});
    Score score{.Peak = NumberWithin(recipe, "peak", 0.5f, 0, 1),
                .EchoMix = NumberWithin(recipe, "echoMix", 0, 0, 1),
                .EchoSeconds = NumberWithin(recipe, "echoSeconds", 0, 0, 10)};
    for (const DataNode& part : recipe["parts"].Items()) AddPart(recipe, part, score.Notes);
    if (score.Notes.empty()) recipe["parts"].Fail("there are no notes");
    // Looks at all notes, since an early one may ring longest.
    for (const Note& note : score.Notes) {
        score.Length = std::max(score.Length, note.Start + SoundingSeconds(note) + score.EchoSeconds);
    }
    // This also bounds the memory of Synthesise: 600 s take 26.46 million floats for each ear.
    if (score.Length > kLongestScoreSeconds) recipe.Fail(fmt::format("longer than {} s", kLongestScoreSeconds));
    return score;
}

}  // namespace tavo
