#pragma once

#include "engine/ui/layout/rectangle.h"
#include "town/camera/screen_pins.h"

namespace tavo {

/// Where a widget that belongs to something on the map may stand, in screen pixels: the map's part of the screen, clear
/// of its edges and of the counters.
Rect MapRoom();

}  // namespace tavo
