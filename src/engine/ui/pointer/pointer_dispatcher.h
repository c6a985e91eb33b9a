#pragma once

#include <map>

#include "engine/input/input_receivers.h"
#include "engine/ui/pointer/handler_set.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace tavo::ui {

/// Turns fingers and the wheel into the calls of pointer_handlers.h. Reached through EngineState.
class PointerDispatcher : public Referable, public PointerReceiver {
public:
    bool Covers(Vector2 point) override;
    void OnFinger(const Finger& finger) override;
    void OnWheel(Vector2 point, float notches) override;

private:
    /// What a finger that landed on the interface is doing.
    struct Gesture {
        Ref<SceneObject> Target;
        HandlerSet<PressHandler> Pressed;
        Ref<SceneObject> ToTap;
        HandlerSet<DragHandler> Dragged;
        bool IsDrag = false;
    };

    void Press(const Finger& finger);
    void Move(Gesture& gesture, PointerEvent event);
    static void Release(const Gesture& gesture, const PointerEvent& event, bool cancelled);
    /// The nearest object that accepts the drag and is not in another finger's hold.
    SceneObject* FindDragTaker(const PointerEvent& event) const;

    std::map<int, Gesture> gestures_;  ///< By finger id.
};

}  // namespace tavo::ui
