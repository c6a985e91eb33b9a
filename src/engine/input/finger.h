#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace tavo {

/// A touch, or the mouse while its button is held. Positions are screen pixels from the bottom left corner.
struct Finger {
    int Id = 0;          ///< The same from touching to lifting; a later finger may have it again.
    int64_t Serial = 0;  ///< Counts the touches of the whole run.
    Vector2 Position{0};
    Vector2 LastPosition{0};  ///< In the previous frame.
    Vector2 StartPosition{0};
    float Age = 0;               ///< Real seconds since it touched.
    bool Down = false;           ///< It touched in this frame.
    bool Up = false;             ///< It lifted in this frame, its last; never the one in which it touched.
    bool Cancelled = false;      ///< With Up: the system took it away, so it must not click anything.
    bool Dragged = false;        ///< It has been further from its start than a tap may stray.
    bool Tap = false;            ///< With Up: it was short, alone and not dragged.
    bool StartedOverUi = false;  ///< It touched a widget.

    Vector2 Delta() const { return Position - LastPosition; }
};

/// The mean position of `fingers` in this frame and in the previous one; (0, 0) for none.
Vector2 PanCentre(std::span<const Finger> fingers);
Vector2 LastPanCentre(std::span<const Finger> fingers);

/// Their mean distance from their centre divided by the previous frame's; 1 when that was 0.
float PinchScale(std::span<const Finger> fingers);

/// The share of a remaining movement to make in `seconds`: 1 - e^(-speed x seconds), or 1 for a negative speed.
float DampingFactor(float speed, float seconds);

}  // namespace tavo
