#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace tavo {

/// Lets a finger move a diagram that is larger than its parent, and centres one that is smaller. Unlike a scroll view
/// it works with any pivot and scale. The parent's mask, if it has one, is what shows of it.
class DiagramPanner : public Component, public ui::DragHandler {
public:
    Ref<ui::Rectangle> Content;

    void OnDrag(const ui::PointerEvent& event) override { Move(event.Delta); }
    void OnAfterFrame() override { Move({0, 0}); }

private:
    /// By screen pixels, as far as the edges allow.
    void Move(Vector2 distance) const;
};

}  // namespace tavo
