#pragma once

#include "engine/ui/controls/control.h"

namespace tavo::ui {

/// A control that does something when tapped.
class Button : public Control, public TapHandler {
public:
    Event<> OnClick;

    void OnTap(const PointerEvent& event) override;
};

}  // namespace tavo::ui
