#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/time/tween.h"
#include "engine/ui/text/text.h"

// Texts that follow the clock, until their tween is killed or they are gone.
namespace tavo {

/// The end time of what never ends.
inline constexpr int64_t kNoExpiry = -1;

/// Gives `text` what `write` returns, now and every `seconds` of real time.
Tween KeepWriting(ui::Text& text, float seconds, std::function<std::string()> write);

/// The time left until `timestamp` (Unix seconds) in whole hours: "30:05:07".
Tween ShowCountdown(ui::Text& text, int64_t timestamp);

}  // namespace tavo
