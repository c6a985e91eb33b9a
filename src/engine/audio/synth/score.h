#pragma once

#include <vector>

namespace tavo {

class DataNode;

/// The voices that the synthesiser knows.
enum class Instrument { Harp, Lute, Bell, Wood, Drum, Flute, Pad, Air };

/// One note of a score.
struct Note {
    Instrument Voice = Instrument::Harp;
    float Start = 0;      ///< Seconds.
    float Duration = 0;   ///< Seconds for which it is held; its release follows.
    float Frequency = 0;  ///< Hertz.
    float Volume = 1;     ///< 0..1.
    float Pan = 0;        ///< -1 left to 1 right.
};

/// The notes of a sound effect or a piece of music. assets/audio/README.md describes the recipe.
struct Score {
    std::vector<Note> Notes;
    float Length = 0;       ///< Seconds, with the last release and echo.
    float Peak = 0;         ///< The loudest sample, 0..1.
    float EchoMix = 0;      ///< The loudness of the reverberation against the dry sound.
    float EchoSeconds = 0;  ///< How long it takes to fall by 60 dB.

    /// Throws AssetError.
    static Score Read(const DataNode& recipe);
};

}  // namespace tavo
