#pragma once

#include <span>

#include "engine/ui/layout/rectangle.h"
#include "town/camera/screen_pins.h"

namespace tavo {

/// Where a widget that belongs to something on the map may stand, in screen pixels: the map's part of the screen, clear
/// of its edges and of the counters.
Rect MapRoom();

/// The boxes around what each of the HUD's controls shows, captions and badges included, in screen pixels, with a
/// little room around them. Such a widget stands clear of them as well. Good until the next call, which reuses the
/// room, so that a widget that follows its place in every frame allocates nothing.
std::span<const Rect> HudControls();

}  // namespace tavo
