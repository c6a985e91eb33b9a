#pragma once

#include <span>

namespace tavo {

/// Adds a soft hall's reverberation to one channel. It falls by 60 dB in `seconds`. Each `ear` (0 or 1) hears slightly
/// different walls, which makes the pair sound wide.
void AddReverb(std::span<float> samples, float mix, float seconds, int ear);

}  // namespace tavo
