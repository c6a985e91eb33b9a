/*
 * Measures and places equal cells, filled row by row. Every setter goes through Change, and
 * Measure and Arrange share Span for the length of a run of cells. The number of rows follows from
 * the number of columns, which may depend on the width, so the width must be settled before
 * heights are measured or arranged.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace tavo::ui {
namespace {

/// A width made to hold a whole number of cells must not lose one to rounding.
constexpr float kColumnTolerance = 0.01f;

}  // namespace

GridLayout& GridLayout::SetCellSize(Vector2 size) {
    Change(cellSize_, size);
    return *this;
}

GridLayout& GridLayout::SetSpacing(Vector2 spacing) {
    Change(spacing_, spacing);
    return *this;
}

GridLayout& GridLayout::SetColumns(int columns) {
    Change(columns_, columns);
    return *this;
}

GridLayout& GridLayout::SetStretchCells(bool stretch) {
    Change(stretchCells_, stretch);
    return *this;
}

Extent GridLayout::Measure(Axis axis) {
    const float padding = Padding().Total()[IndexOf(axis)];
    if (axis == Axis::Vertical) {
        const float height = padding + Span(axis, Rows(), cellSize_.y);
        return {.Min = height, .Preferred = height};
    }
    // Without a fixed number of columns it would like all its members in one row, but its minimum
    // is a single column.
    const int most = columns_ > 0 ? columns_ : std::max(1, ToInt32(Members().size()));
    return {.Min = padding + Span(axis, std::max(1, columns_), stretchCells_ ? 0 : cellSize_.x),
            .Preferred = padding + Span(axis, most, cellSize_.x)};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Rectangle*> members = Members();
    const bool horizontal = axis == Axis::Horizontal;
    const int columns = Columns();
    float cell = cellSize_[IndexOf(axis)];
    // A row with fewer members than columns is aligned by the cells it really has.
    int count = horizontal ? std::min(columns, ToInt32(members.size())) : Rows();
    if (horizontal && stretchCells_) {
        count = columns;
        // Stretched cells share what the gaps leave, counting empty columns too. A Span of cells
        // of 0 is the gaps alone: in a room of 320 with 3 columns and gaps of 10, each cell gets
        // (320 - 20) / 3 = 100.
        cell = (Room(axis) - Span(axis, columns, 0)) / static_cast<float>(columns);
    }

    const float start = AlignedStart(axis, Span(axis, count, cell));
    for (int i = 0; Rectangle * member : members) {
        const int place = horizontal ? i % columns : i / columns;
        member->Arrange(axis, start + static_cast<float>(place) * (cell + spacing_[IndexOf(axis)]), cell);
        ++i;
    }
}

int GridLayout::Columns() const {
    if (columns_ > 0) return columns_;
    // One gap is added to the room because n cells have only n - 1 gaps: 156 dp with cells of 48
    // and gaps of 6 gives 162 / 54 = 3. At least one column remains however narrow the room.
    return std::max(1, ToInt32((Room(Axis::Horizontal) + spacing_.x + kColumnTolerance) / (cellSize_.x + spacing_.x)));
}

int GridLayout::Rows() const {
    const int count = ToInt32(Members().size());
    // Division rounded up: 7 members in 3 columns give 6 / 3 + 1 = 3 rows.
    return count == 0 ? 0 : (count - 1) / Columns() + 1;
}

float GridLayout::Span(Axis axis, int count, float cell) const {
    const float gap = spacing_[IndexOf(axis)];
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

}  // namespace tavo::ui
