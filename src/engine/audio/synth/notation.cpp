/*
 * Turns a phrase's text into chords. ReadPhrase splits it at white space and adds up the beats of
 * each bar; ParseChord takes one word apart, with ParsePitch for each name in it. Both parsers
 * answer a bad word with nullopt, and ReadPhrase reports it. Words have to be read in order, as
 * one without a length takes that of the word before.
 */
#include "engine/audio/synth/notation.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/json/data_node.h"

namespace tavo {
namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr float kLongestNoteBeats = 64;
constexpr float kBarToleranceBeats = 0.01f;

std::optional<int> ParsePitch(std::string_view name) {
    // A letter's place here is its semitone above C, and an accidental's place less 1 is its
    // shift: F#4 gives (4 + 1) * 12 + 5 + 2 - 1 = 66.
    constexpr std::string_view kLetters = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const size_t letter = kLetters.find(name.front());
    const size_t accidental = name.size() == 3 ? std::string_view("b #").find(name[1]) : 1;
    if (letter == std::string_view::npos || accidental == std::string_view::npos) return std::nullopt;
    return (name.back() - '0' + 1) * kSemitonesPerOctave + static_cast<int>(letter + accidental) - 1;
}

/// `beats` is the length to keep when the word gives none.
std::optional<Chord> ParseChord(std::string_view word, float beats) {
    if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
        const char* end = word.data() + word.size();
        const std::from_chars_result read = std::from_chars(word.data() + colon + 1, end, beats);
        // Reading stops at the first character that is no part of a number, so "1x" fails for not
        // reaching `end`. The negated test also rejects NaN.
        if (read.ec != std::errc() || read.ptr != end || !(beats > 0 && beats <= kLongestNoteBeats)) return {};
        word = word.substr(0, colon);
    }
    Chord chord{.Beats = beats};
    if (word == "-") return chord;
    std::istringstream names{std::string(word)};
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<int> pitch = ParsePitch(name);
        if (!pitch) return std::nullopt;
        chord.Pitches.push_back(*pitch);
    }
    return chord;
}

}  // namespace

std::vector<Chord> ReadPhrase(const DataNode& phrase, float beatsPerBar) {
    std::vector<Chord> chords;
    // The added bar line gets the last bar checked too. Text that ends in its own bar line thus
    // has one more bar, of 0 beats.
    std::istringstream words(phrase.As<std::string>() + " |");
    int bar = 1;
    float barBeats = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (beatsPerBar > 0 && std::abs(barBeats - beatsPerBar) > kBarToleranceBeats) {
                phrase.Fail(fmt::format("bar {} has {} beats, not {}", bar, barBeats, beatsPerBar));
            }
            ++bar;
            barBeats = 0;
            continue;
        }
        const std::optional<Chord> chord = ParseChord(word, chords.empty() ? 1 : chords.back().Beats);
        if (!chord) phrase.Fail(fmt::format("\"{}\" is no note", word));
        barBeats += chord->Beats;
        chords.push_back(*chord);
    }
    return chords;
}

}  // namespace tavo
