/*
 * Works out a rectangle's size and position from its parent's rectangle, its anchors and its
 * pivot, and writes the position to the scene object. The setters change these inputs and end in
 * Refresh, which passes the change on to the child rectangles and reports a new size to the
 * LayoutQueue. Changes made from outside go through Reshape if layout has to be redone; Arrange
 * and Fit, which layout itself calls, use plain Refresh so as not to queue more work.
 */
#include "engine/ui/layout/rectangle.h"

#include <cmath>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_queue.h"

namespace tavo::ui {

Rectangle& Rectangle::Of(SceneObject& object) {
    if (auto* existing = object.Get<Rectangle>()) return *existing;
    auto& added = object.Add<Rectangle>();
    added.Refresh();
    return added;
}

Rectangle& Rectangle::Place(Vector2 anchor, Vector2 offset, Vector2 size) {
    AdoptObjectPosition();
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = offset;
    beyondAnchors_ = askedSize_ = size;
    return Reshape();
}

Rectangle& Rectangle::Stretch(Insets margins) {
    return Stretch(kBottomLeft, kTopRight, margins);
}

Rectangle& Rectangle::Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets margins) {
    AdoptObjectPosition();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    askedSize_ = Vector2(0);
    beyondAnchors_ = -margins.Total();
    // With margins of 10 left and 30 right in a parent 100 wide and the pivot in the middle, the
    // size is 100 - 40 = 60 and the position 10 - 20 = -10. The pivot lands at 50 - 10 = 40 and
    // the left edge at 10.
    anchoredPosition_ = Vector2(margins.Left, margins.Bottom) + beyondAnchors_ * pivot_;
    return Reshape();
}

Rectangle& Rectangle::SetPivot(Vector2 pivot) {
    if (pivot_ == pivot) return *this;
    pivot_ = pivot;
    return Reshape();
}

Vector2 Rectangle::AnchoredPosition() const {
    return anchoredPosition_ + (Vector2(Object().LocalPosition()) - placedAt_);
}

Rectangle& Rectangle::SetAnchoredPosition(Vector2 position) {
    // Comes before the new value: a move made through the object would otherwise be added to it in
    // Refresh.
    AdoptObjectPosition();
    anchoredPosition_ = position;
    Refresh();
    return *this;
}

Rectangle& Rectangle::SetSize(Vector2 size) {
    // Both are compared because a layout may have changed size_ since; asking for the same size
    // again then still has an effect.
    if (askedSize_ == size && size_ == size) return *this;
    askedSize_ = size;
    // Between anchors that span 300, a size of 200 is kept as -100, so it goes on following the
    // parent.
    beyondAnchors_ = size - AnchorSpan();
    return Reshape();
}

Rectangle& Rectangle::SetSize(Axis axis, float size) {
    const int index = IndexOf(axis);
    if (askedSize_[index] == size && size_[index] == size) return *this;
    askedSize_[index] = size;
    beyondAnchors_[index] = size - AnchorSpan()[index];
    return Reshape();
}

Rect Rectangle::LocalToScreen(const Rect& rect) const {
    std::array<Vector2, 4> corners = rect.Corners();
    for (Vector2& corner : corners) corner = LocalToScreen(corner);
    return Rect::Around(corners);
}

Vector2 Rectangle::LocalToScreen(Vector2 point) const {
    return Object().ToWorld({point, 0});
}

Vector2 Rectangle::ScreenToLocal(Vector2 point) const {
    const glm::mat2 axes(Object().WorldMatrix());
    // At scale 0 the matrix has no inverse. The infinite point returned instead lies in no finite
    // rectangle, so hit tests miss.
    if (!std::isnormal(glm::determinant(axes))) return Vector2(std::numeric_limits<float>::infinity());
    return glm::inverse(axes) * (point - Vector2(Object().Position()));
}

Rectangle* Rectangle::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<Rectangle>() : nullptr;
}

void Rectangle::Arrange(Axis axis, float start, float size) {
    const int index = IndexOf(axis);
    AdoptObjectPosition();
    anchorMin_[index] = anchorMax_[index] = kTopLeft[index];
    beyondAnchors_[index] = size;
    // Start counts down from the top but y points up: a start of 30 and a size of 20 put the low
    // edge at -50, and a middle pivot at -40.
    const float lowEdge = axis == Axis::Horizontal ? start : -start - size;
    anchoredPosition_[index] = lowEdge + size * pivot_[index];
    Refresh();
}

void Rectangle::Fit(Axis axis, float size) {
    beyondAnchors_[IndexOf(axis)] = size - AnchorSpan()[IndexOf(axis)];
    Refresh();
}

void Rectangle::OnCreate() {
    Refresh();
}

void Rectangle::OnEnable() {
    MarkLayoutDirty(*this);
}

void Rectangle::OnParentChanged() {
    // Moved so as to stay in place on the screen, it keeps that place; otherwise it keeps its anchored position.
    if (const Vector2 position = Object().LocalPosition(); position != placedAt_) {
        anchoredPosition_ = position - AnchorPoint(ParentRect());
        // Without this, Refresh would take the same move for a new one and add it a second time.
        placedAt_ = position;
    }
    Reshape();
}

Rect Rectangle::ParentRect() const {
    const Rectangle* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 Rectangle::AnchorPoint(const Rect& parent) const {
    return parent.Min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Rectangle::AdoptObjectPosition() {
    // Has to precede the next line, as the move is the difference from the old placedAt_. A second
    // call in a row adds nothing.
    anchoredPosition_ = AnchoredPosition();
    placedAt_ = Object().LocalPosition();
}

Rectangle& Rectangle::Reshape() {
    Refresh();
    MarkLayoutDirty(*this);
    return *this;
}

void Rectangle::Refresh() {
    SceneObject& object = Object();
    const Rect parent = ParentRect();
    const Vector2 sizeBefore = size_;
    AdoptObjectPosition();
    // Margins larger than the parent give a size of 0, not a negative one.
    size_ = glm::max((anchorMax_ - anchorMin_) * parent.Size() + beyondAnchors_, 0.0f);
    placedAt_ = AnchorPoint(parent) + anchoredPosition_;
    object.SetLocalPosition({placedAt_, object.LocalPosition().z});

    // Compares the local rectangle and not just the size: a new pivot shifts the edges that the
    // children are placed by, even at the same size.
    if (childFrame_ != LocalRect()) {
        childFrame_ = LocalRect();
        // By index: those who hear of a resize may add children.
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (auto* child = object.Child(i).Get<Rectangle>()) child->Refresh();
        }
    }
    // Comes last, so that listeners called at once find the children already placed.
    if (size_ != sizeBefore) EngineState<LayoutQueue>().NoteResized(*this);
}

}  // namespace tavo::ui
