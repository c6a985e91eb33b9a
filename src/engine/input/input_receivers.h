#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/finger.h"
#include "engine/input/input_event.h"

namespace tavo {

/// The interface toolkit, which sees each frame's input before the game does.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    /// Whether a widget that takes touches lies at this screen point.
    virtual bool Covers(Vector2 point) = 0;

    /// Called once a frame for every finger, from the frame it touches to the frame it lifts.
    virtual void OnFinger(const Finger& finger) = 0;

    /// The wheel turned while the pointer was at `point`, which the interface covers.
    virtual void OnWheel(Vector2 point, float notches) = 0;
};

/// A text input while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Typed or pasted UTF-8.
    virtual void OnText(std::string_view text) = 0;

    /// A key went down or repeats. One that writes a character also arrives through OnText.
    virtual void OnKey(Key key) = 0;
};

}  // namespace tavo
