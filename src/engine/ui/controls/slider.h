#pragma once

#include "engine/ui/controls/control.h"

namespace tavo::ui {

/// A value chosen by moving a handle from left to right.
class Slider : public Control, public DragHandler, public TapHandler {
public:
    Event<float> OnValueChanged;
    Ref<Rectangle> Handle;  ///< Travels across the width of its parent.
    Ref<Rectangle> Fill;    ///< Reaches from its parent's left edge to the value.
    bool WholeNumbers = false;

    /// Raises the event if the value has to move into the range.
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(min_, max); }

    float Value() const { return value_; }
    /// Clamps and rounds it, and raises the event if it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnCreate() override { ShowValue(); }
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.Position); }
    void OnTap(const PointerEvent& event) override { MoveTo(event.Position); }

private:
    void MoveTo(Vector2 screenPoint);
    void ShowValue() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace tavo::ui
