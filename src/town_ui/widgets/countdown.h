#pragma once

#include <cstdint>

#include "engine/time/tween.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// The end time of what never ends.
inline constexpr int64_t kNoExpiry = -1;

/// Keeps `text` showing the time left until `timestamp` (Unix seconds) in whole hours, "30:05:07", until the tween is
/// killed or the text is gone.
Tween ShowCountdown(ui::Text& text, int64_t timestamp);

}  // namespace tavo
