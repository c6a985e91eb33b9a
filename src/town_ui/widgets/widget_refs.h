#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

// What panels do to their widgets. Each is harmless for a widget that a layout goes without.
namespace tavo {

namespace ui {
class Dropdown;
class FadeGroup;
class Slider;
class TextInput;
class Toggle;
}  // namespace ui

/// Switched on, like everything above it.
template <class Widget>
bool IsOpen(const Ref<Widget>& widget) {
    return widget && widget->Object().IsActive();
}

template <class Widget>
void SetShown(const Ref<Widget>& widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

/// Returns whether it is open afterwards.
template <class Widget>
bool ToggleShown(const Ref<Widget>& widget) {
    SetShown(widget, !IsOpen(widget));
    return IsOpen(widget);
}

inline void SetText(const Ref<ui::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

inline void SetSprite(const Ref<ui::Image>& image, SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

/// Its click without the listeners it had, for a button that serves one thing after another.
inline Event<>& FreshClick(ui::Button& button) {
    button.OnClick.Clear();
    return button.OnClick;
}

/// Destroys a widget. It leaves its layout at once, rather than stand beside its successors until the frame ends.
void Discard(SceneObject& widget);
void DiscardChildren(SceneObject& parent);

/// Moves the fill of `bar` to `amount`, in a moment unless `instant`.
void FillTo(const Ref<ui::Image>& bar, float amount, bool instant);

/// `text` in red when `lacking`.
std::string RedIf(bool lacking, std::string_view text);

}  // namespace tavo
