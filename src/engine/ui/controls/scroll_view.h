#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace tavo::ui {

/// Moves its content under a finger or the wheel; the content coasts on, and springs back from beyond its ends.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    /// Its parent is the viewport, to whose top left corner it is anchored and pivoted.
    Ref<Rectangle> Content;
    /// Shows the vertical position within its parent; hidden while everything fits.
    Ref<Graphic> Thumb;
    bool Horizontal = false;
    bool Vertical = true;
    /// Leaves a swipe along its fixed axis to what it lies in.
    bool PassesCrossDrags = false;

    Rectangle& Viewport() const { return *Content->Parent(); }

    /// How far the content has been scrolled to the right and downwards, in dp.
    Vector2 Offset() const;
    Vector2 MaxOffset() const;
    /// Clamps it, and stops any coasting.
    void SetOffset(Vector2 offset);
    /// Moves the content without disturbing a drag or coasting, for when what lies above the view changes size.
    void Shift(Vector2 distance);

    /// Eases the content to `offset`, clamped; a finger or SetOffset stops it on the way.
    void GlideTo(Vector2 offset);
    /// No finger holds the content, and it neither coasts, glides nor springs back from an end.
    bool IsAtRest() const;

    /// 1 at the top and 0 at the bottom.
    void SetVerticalNormalizedPosition(float position);

    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event, float notches) override;

private:
    Vector2 FreeAxes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }
    Vector2 Clamped(Vector2 offset) const { return glm::clamp(offset, Vector2(0), MaxOffset()); }
    void MoveContent(Vector2 offset) const;
    void Coast(float seconds);
    void ShowThumb() const;

    std::optional<int> finger_;
    Vector2 pulledTo_{0};  ///< Where the drag would have the content if its ends did not resist.
    Vector2 lastOffset_{0};
    Vector2 velocity_{0};  ///< In dp a second.
    std::optional<Vector2> glide_;
};

}  // namespace tavo::ui
