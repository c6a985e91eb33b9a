#pragma once

#include <vector>

#include "engine/audio/synth/score.h"

namespace tavo {

inline constexpr int kSampleRate = 44100;

/// How long `note` is heard, with its release.
float SoundingSeconds(const Note& note);

/// The mono samples of `note` at full volume, starting and ending in silence.
std::vector<float> PlayNote(const Note& note);

}  // namespace tavo
