#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/insets.h"

namespace tavo::ui {

/// The place of a widget within its parent's rectangle, in dp with y up. The object's position is the pivot's: below a
/// canvas the world position is in screen pixels, and moving, scaling or turning the object does so to the widget.
class Rectangle : public Component {
public:
    /// The object's rectangle, added if it has none. Every widget has one.
    static Rectangle& Of(SceneObject& object);

    /// Fires when Size() has changed.
    Event<> Resized;

    /// Puts the point `anchor` of this rectangle at the same point of the parent, moved by `offset`.
    Rectangle& Place(Vector2 anchor, Vector2 offset, Vector2 size);

    /// Fills the parent, or the part of it between two anchors, less `margins`.
    Rectangle& Stretch(Insets margins = {});
    Rectangle& Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets margins = {});

    /// Fractions of the parent's rectangle. The size follows the parent's along an axis where they differ.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }

    /// A fraction of this rectangle. Changing it keeps the anchored position, so the edges move.
    Vector2 Pivot() const { return pivot_; }
    Rectangle& SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    Rectangle& SetAnchoredPosition(Vector2 position);

    /// Layout groups, fitters and stretching may make this differ from what was set.
    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Rectangle& SetSize(Vector2 size);
    Rectangle& SetSize(Axis axis, float size);
    Rectangle& SetWidth(float width) { return SetSize(Axis::Horizontal, width); }
    Rectangle& SetHeight(float height) { return SetSize(Axis::Vertical, height); }

    /// The size that was set; a layout group measures the content along an axis where it is 0.
    Vector2 AskedSize() const { return askedSize_; }

    /// The edges as seen from the pivot.
    Rect LocalRect() const { return Rect::At(-pivot_ * size_, size_); }

    /// The upright box around it, in screen pixels.
    Rect ScreenRect() const { return LocalToScreen(LocalRect()); }
    Rect LocalToScreen(const Rect& rect) const;
    Vector2 LocalToScreen(Vector2 point) const;
    /// Infinitely far away while the scale is 0.
    Vector2 ScreenToLocal(Vector2 point) const;

    /// The rectangle of the parent object, if it has one.
    Rectangle* Parent() const;

    /// For layouts: covers `size` from `start`, counted from the parent's left or top edge. Keeps the asked size.
    void Arrange(Axis axis, float start, float size);
    /// For layouts: takes `size` around the pivot. Keeps the asked size.
    void Fit(Axis axis, float size);

    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return (anchorMax_ - anchorMin_) * ParentRect().Size(); }
    Vector2 AnchorPoint(const Rect& parent) const;
    /// Takes over a move that was made through the object.
    void AdoptObjectPosition();
    /// Refresh, for a change that layout must hear of.
    Rectangle& Reshape();
    void Refresh();

    Vector2 anchorMin_ = kCentre;
    Vector2 anchorMax_ = kCentre;
    Vector2 pivot_ = kCentre;
    Vector2 anchoredPosition_{0};
    Vector2 beyondAnchors_{0};  ///< How much larger than the span between the anchors it is.
    Vector2 askedSize_{0};
    Vector2 size_{0};
    Rect childFrame_;      ///< The local rectangle that the children were last placed in.
    Vector2 placedAt_{0};  ///< The object's local position as last set from here.
};

}  // namespace tavo::ui
