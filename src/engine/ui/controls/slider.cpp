/*
 * Keeps a value within a range and shows it through the handle and the fill. Drags and taps go
 * through MoveTo to SetValue, which raises the event only if the stored value has changed.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

namespace tavo::ui {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A max below min becomes min, since std::clamp needs ordered bounds.
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) OnValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN would pass through the clamp and, being unequal to itself, raise the event each time.
    if (std::isnan(value)) return;
    value_ = std::clamp(WholeNumbers ? std::round(value) : value, min_, max_);
    ShowValue();
}

bool Slider::AcceptsDrag(const PointerEvent& event) {
    // An upright swipe is meant for the page that the slider lies on.
    return IsUsable() && std::abs(event.Delta.x) >= std::abs(event.Delta.y);
}

void Slider::MoveTo(Vector2 screenPoint) {
    if (!IsUsable()) return;
    const Rectangle& rail = Handle ? *Handle->Parent() : Area();
    const Rect rect = rail.LocalRect();
    // On a rail from -100 to 100, x = 50 is the fraction 0.75, which in a range of 0 to 10 gives
    // 7.5, or 8 with WholeNumbers.
    SetValue(Lerp(min_, max_, InverseLerp(rect.Min.x, rect.Max.x, rail.ScreenToLocal(screenPoint).x)));
}

void Slider::ShowValue() const {
    const float fraction = InverseLerp(min_, max_, value_);
    if (Handle) Handle->Place({fraction, 0.5f}, {0, 0}, Handle->AskedSize()).SetPivot(kCentre);
    if (Fill) Fill->Stretch(kBottomLeft, {fraction, 1});
}

}  // namespace tavo::ui
