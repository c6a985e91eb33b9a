#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tavo::ui {

/// Lines its children up. Each gets what it asks for (see MeasureInGroup); when room is short they shrink towards their
/// minimum, and what is left over goes to the flexible ones.
class StackLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    StackLayout& SetSpacing(float spacing);

    StackLayout& SetAlong(Axis along);

    /// Across the line, children with no size of their own fill the group. On at first for a column only.
    StackLayout& SetStretchAcross(bool stretch);

    /// Along the line, all children get the same size and fill the group.
    StackLayout& SetEqualSizes(bool equal);

    Extent Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit StackLayout(Axis along) : along_(along), stretchAcross_(along == Axis::Vertical) {}

private:
    float Gaps(size_t count) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis along_;
    bool stretchAcross_;
    bool equalSizes_ = false;
    float spacing_ = 0;
};

/// From left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(Axis::Vertical) {}
};

}  // namespace tavo::ui
