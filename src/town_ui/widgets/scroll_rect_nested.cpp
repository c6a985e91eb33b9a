/*
 * Shares drags and the wheel between this view and its parent. A drag's direction is judged once,
 * in OnDragBegin, and routeToParent then sends its moves and its end the same way.
 */
#include "town_ui/widgets/scroll_rect_nested.h"

namespace tavo {

void ScrollRectNested::OnDragPossible(const ui::PointerEvent& event) {
    // Both views are told, as the direction is not known yet.
    if (parentScrollRect) parentScrollRect->OnDragPossible(event);
    ScrollView::OnDragPossible(event);
}

void ScrollRectNested::OnDragBegin(const ui::PointerEvent& event) {
    const Vector2 moved = glm::abs(event.Delta);
    // With only Vertical set, a first move of (8, 3) goes to the parent and (3, 8) stays here, as
    // does a tie such as (5, 5).
    routeToParent = (!Horizontal && moved.x > moved.y) || (!Vertical && moved.x < moved.y);
    if (!routeToParent) {
        ScrollView::OnDragBegin(event);
    } else if (parentScrollRect) {
        parentScrollRect->OnDragBegin(event);
    }
}

void ScrollRectNested::OnDrag(const ui::PointerEvent& event) {
    if (!routeToParent) {
        ScrollView::OnDrag(event);
    } else if (parentScrollRect) {
        parentScrollRect->OnDrag(event);
    }
}

void ScrollRectNested::OnDragEnd(const ui::PointerEvent& event) {
    // Reads the flag and clears it in one step, so it does not outlast the drag.
    if (!std::exchange(routeToParent, false)) {
        ScrollView::OnDragEnd(event);
    } else if (parentScrollRect) {
        parentScrollRect->OnDragEnd(event);
    }
}

void ScrollRectNested::OnWheel(const ui::PointerEvent& event, float notches) {
    if (parentScrollRect && MaxOffset() == Vector2(0)) {
        parentScrollRect->OnWheel(event, notches);
    } else {
        ScrollView::OnWheel(event, notches);
    }
}

}  // namespace tavo
