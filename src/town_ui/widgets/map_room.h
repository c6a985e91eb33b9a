#pragma once

#include "engine/ui/layout/rectangle.h"

namespace tavo {

/// Where a widget that belongs to something on the map may stand, in screen pixels: the map's part of the screen, clear
/// of its edges and of the counters.
Rect MapRoom();

/// The shortest move that brings `box` into `room`. One that is too large keeps its bottom left corner inside.
inline Vector2 MoveInto(const Rect& room, const Rect& box) {
    return glm::max(glm::min(Vector2(0), room.Max - box.Max), room.Min - box.Min);
}

}  // namespace tavo
