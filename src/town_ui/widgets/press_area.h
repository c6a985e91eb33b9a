#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace tavo {

/// A control that is held rather than tapped.
class PressArea : public ui::Control {
public:
    Event<> Pressed;
    Event<> Released;

    void OnPointerDown(const ui::PointerEvent& event) override {
        Control::OnPointerDown(event);
        Pressed();
    }
    void OnPointerUp(const ui::PointerEvent& event) override {
        Control::OnPointerUp(event);
        Released();
    }
};

}  // namespace tavo
