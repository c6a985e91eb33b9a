#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "engine/audio/synth/score.h"

namespace tavo {

/// The score as interleaved stereo samples at kSampleRate; nothing when stopped meanwhile. Runs on any thread.
std::vector<int16_t> Synthesise(const Score& score, const std::stop_token& stop = {});

}  // namespace tavo
