#pragma once

#include <vector>

namespace tavo {

class DataNode;

/// Pitches that sound together; none for a rest.
struct Chord {
    std::vector<int> Pitches;  ///< In semitones; middle C (C4) is 60.
    float Beats = 1;
};

/// Reads a text such as "D4:1 F#4:.5 A4 - | D4+A4:3". With `beatsPerBar` above 0 every bar must be that long.
/// Throws AssetError.
std::vector<Chord> ReadPhrase(const DataNode& phrase, float beatsPerBar);

}  // namespace tavo
