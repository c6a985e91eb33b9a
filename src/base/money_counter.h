#pragma once

#include <cstdint>

#include "engine/time/tween.h"
#include "engine/ui/text/text.h"

namespace tavo::KeshServer::Utilities {

/// Counts `element` from `fromValue` to `target` in `duration` seconds. The tween runs on if the element goes.
Tween DoMoneyFormat(ui::Text& element, int32_t target, float duration, int32_t fromValue);

}  // namespace tavo::KeshServer::Utilities
