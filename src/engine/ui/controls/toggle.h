#pragma once

#include "engine/ui/controls/control.h"

namespace tavo::ui {

/// A control that a tap switches on or off.
class Toggle : public Control, public TapHandler {
public:
    Event<bool> OnValueChanged;
    Ref<SceneObject> ShownWhenOn;
    Ref<SceneObject> ShownWhenOff;

    bool IsOn() const { return on_; }
    /// Raises the event if the state changes.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    void OnCreate() override { ShowState(); }
    void OnTap(const PointerEvent& event) override;

private:
    void Switch(bool on, bool notify);
    void ShowState() const;

    bool on_ = false;
};

/// Lets only one of the toggles among its object's direct children be on; a tap on that one leaves it on.
class ToggleGroup : public Component {
public:
    std::vector<Ref<Toggle>> Members() const;
};

}  // namespace tavo::ui
