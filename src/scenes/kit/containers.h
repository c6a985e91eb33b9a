#pragma once

#include "engine/ui/controls/recycling_view.h"
#include "scenes/kit/node.h"

// Widgets that hold others.
namespace tavo::kit {

/// The root of a screen's widgets. Higher orders are drawn later.
Node Screenful(std::string name, int sortOrder, Nodes children = {});

/// Children that place themselves.
Node Group(std::string name, Nodes children = {});
/// A group that keeps clear of the screen's edges.
Node SafeArea(std::string name, Nodes children = {});

/// Left to right, centred vertically.
Node Row(std::string name, Nodes children = {});
/// Top to bottom; children with no width fill it.
Node Column(std::string name, Nodes children = {});
/// A row in landscape and a column in portrait; children with no size across it fill it.
Node Adaptive(std::string name, Nodes children = {});
/// Cells of one size, in as many columns as fit unless `columns` says; then they are widened to fill it.
Node Cells(std::string name, Vector2 cellSize, Nodes children = {}, int columns = 0);

/// Takes up the room left in a row or a column.
Node Spacer();
/// A gold rule across a column.
Node Divider();

/// Dims the screen and stops touches; holds a dialog.
Node Modal(std::string name, Nodes children = {});

/// A framed window in the middle of its parent. It is `size` large or as large as fits; with a height of 0 it fits its
/// content. The children go in the column "Content"; the ribbon is "Title", with "Title/Text", unless `title` is empty.
Node Dialog(std::string name, std::string title, Vector2 size, Nodes children = {});
/// The same with parchment inside the frame, for messages and questions.
Node ParchmentDialog(std::string name, std::string title, Vector2 size, Nodes children = {});
/// Lets a dialog of either kind, given a height, be no higher than the rows of the scroller in it need, while the
/// scroller keeps `leastView` dp at least. It keeps the top it has at its full height.
Node FitToRows(const Node& dialog, float leastView = 0);
/// For Dialog: all the room there is.
inline constexpr Vector2 kFullSize{860, 860};

/// Among a dialog's children: the red button on the frame's corner. It becomes a child of the dialog itself.
Node CloseButton(std::string name = "Close");

/// Scrolls the column "Viewport/Content" vertically. Like the lists below, it expands unless it is given a size.
Node Scroller(std::string name, Nodes children = {});
/// Scrolls the row "Viewport/Content" sideways.
Node SideScroller(std::string name, Nodes children = {});

/// A scroll view for a recycling view to fill; `emptyText` is shown while that has no items.
Node ListFrame(std::string name, std::string emptyText);
void ConnectList(ui::RecyclingView& view, const Node& row, float minCellWidth);

/// A recycling grid run by an `Adapter` (a ui::ListAdapter). Give `cell` a height.
template <class Adapter>
Node GridOf(std::string name, Node cell, float minCellWidth, std::string emptyText = {}) {
    return ListFrame(std::move(name), std::move(emptyText)).template With<Adapter>([=](Adapter& adapter) {
        ConnectList(adapter, cell, minCellWidth);
    });
}

/// A recycling list. A `row` with no height is as high as its content.
template <class Adapter>
Node ListOf(std::string name, Node row, std::string emptyText = {}) {
    return GridOf<Adapter>(std::move(name), std::move(row), 0, std::move(emptyText));
}

}  // namespace tavo::kit
