#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavo {
class SceneObject;
}

// A component takes part in touches by implementing these. A touch lands on the topmost graphic that takes touches;
// each kind of event then goes to the enabled handlers of the nearest object at or above it that has any of that kind.
namespace tavo::ui {

/// Positions are screen pixels.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position{0};
    Vector2 PressPosition{0};
    Vector2 Delta{0};         ///< Since the frame before; at the start of a drag, since the press.
    Ref<SceneObject> Target;  ///< What the finger landed on.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Follows every down: when the finger lifts, or earlier when another object takes the drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class TapHandler {
public:
    virtual ~TapHandler() = default;
    /// The finger lifted over the object it went down on, and no drag began in between.
    virtual void OnTap(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger landed that may come to drag this; a coasting view stops here.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked once the finger has moved far enough; refusing offers the drag to the next handler further up.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// Every frame of the drag in which the finger moved, the first included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Positive notches are up.
    virtual void OnWheel(const PointerEvent& event, float notches) = 0;
};

/// Gets the focus when a finger lands on it, and loses it when one lands anywhere else.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace tavo::ui
