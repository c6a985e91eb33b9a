#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace tavo {

/// A scroll view within another, to which it hands the drags that run along its own fixed axis.
class ScrollRectNested : public ui::ScrollView {
public:
    Ref<ui::ScrollView> parentScrollRect;
    bool routeToParent = false;  ///< The current drag is the parent's.

    void OnDragPossible(const ui::PointerEvent& event) override;
    bool AcceptsDrag(const ui::PointerEvent&) override { return true; }
    void OnDragBegin(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnDragEnd(const ui::PointerEvent& event) override;
    /// The parent's while everything fits.
    void OnWheel(const ui::PointerEvent& event, float notches) override;
};

}  // namespace tavo
