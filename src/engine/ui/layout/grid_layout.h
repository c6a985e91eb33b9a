#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tavo::ui {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    GridLayout& SetCellSize(Vector2 size);
    GridLayout& SetSpacing(Vector2 spacing);

    /// 0, as at first, for as many as fit the width.
    GridLayout& SetColumns(int columns);

    /// Widens or narrows the cells so that the columns fill the width.
    GridLayout& SetStretchCells(bool stretch);

    Extent Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int Columns() const;
    int Rows() const;
    /// The length of `count` cells of `cell` with the gaps between them.
    float Span(Axis axis, int count, float cell) const;

    Vector2 cellSize_{48};
    Vector2 spacing_{0};
    int columns_ = 0;
    bool stretchCells_ = false;
};

}  // namespace tavo::ui
