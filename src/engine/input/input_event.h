#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

// What the window and the tests feed to Input::Inject. Positions are screen pixels from the bottom left corner.
namespace tavo {

/// A key that writes a character has that character's lower-case ASCII code: `Key{'c'}`.
enum class Key { Space = ' ', Backspace = 256, Delete, Enter, Escape, Tab, Left, Right, Home, End };

enum class TouchPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse with its button held.
struct TouchEvent {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Down;
    Vector2 Position{0};
};

/// The mouse moved with no button held.
struct HoverEvent {
    Vector2 Position{0};
};

/// The mouse wheel turned.
struct WheelEvent {
    float Notches = 0;  ///< Positive is up, away from the player.
};

/// A held key goes down again and again.
struct KeyEvent {
    Key Code{};
    bool Down = true;
};

/// What the keyboard wrote, for a text input.
struct TextEvent {
    std::string Text;  ///< UTF-8.
};

using InputEvent = std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace tavo
