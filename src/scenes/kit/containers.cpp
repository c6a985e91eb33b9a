/*
 * Builds the nodes that arrange other nodes: plain groups, rows, columns and grids, and the scroll
 * views made from them. Both scrollers and the list frame go through one function, which joins the
 * scroll view to its parts by their names and links it to its content, so that children added
 * afterwards land inside. A list frame is left without rows until a recycling view on the same
 * object is connected to it.
 */
#include "scenes/kit/containers.h"

#include "engine/ui/layout/grid_layout.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/parts.h"

namespace tavo::kit {
namespace {

constexpr float kScrollPadding = 4;
constexpr float kThumbWidth = 3;
constexpr float kRim = 3;
constexpr float kListSpacing = 4;
constexpr float kUsualScrollLength = 120;

/// `content` is pinned to the top left corner of a clipping viewport.
Node ScrollFrame(std::string name, const Node& content, ui::Axis axis) {
    // The parts are looked up by path, so renaming "Viewport", "Content", "Scrollbar" or "Thumb"
    // below means changing these lines as well.
    const auto connect = [axis](ui::ScrollView& scroll) {
        SceneObject& object = scroll.Object();
        scroll.Content = object.Find<ui::Rectangle>("Viewport/Content");
        scroll.Thumb = object.Find<ui::Image>("Scrollbar/Thumb");
        scroll.Thumb->SetEnabled(false);
        scroll.Horizontal = axis == ui::Axis::Horizontal;
        scroll.Vertical = !scroll.Horizontal;
        scroll.PassesCrossDrags = scroll.Horizontal;
        // Through this link the children that Scroller and SideScroller add end up in the content.
        // A child marked OnFrame, such as the "Empty" label of a list, stays on the frame.
        object.Add<ContentLink>().Content = scroll.Content->Object();
        // Within a backing, the content must not run over its rim.
        if (!object.Get<Ground>()) return;
        // The viewport shrinks by 3 on all sides, and the rail's position goes from 3 to -1.5,
        // from outside the right edge to inside it.
        scroll.Viewport().Stretch(ui::Insets::All(kRim));
        scroll.Thumb->Area().Parent()->SetAnchoredPosition({-kRim / 2, 0});
    };
    // The thumb is given a width but no height, which depends on how much there is to scroll.
    const Node thumb = Decor("Thumb", "skin/scroll_thumb").At(ui::kTop).Size(kThumbWidth);
    const Node rail = Group("Scrollbar", {thumb})
                          .Width(kThumbWidth)
                          .At(ui::kMiddleRight, {kThumbWidth, 0})
                          .Fill(ui::kBottomRight, ui::kTopRight, {0, 8, 0, 8});
    return Group(std::move(name), {Art("Viewport").Tint(kClear).Clip().Add({content.Pivot(ui::kTopLeft)}), rail})
        .With<ui::ScrollView>(connect)
        .Do(Greedy(ui::Axis::Horizontal, theme::kTouch, kUsualScrollLength))
        .Do(Greedy(ui::Axis::Vertical, theme::kTouch, kUsualScrollLength));
}

}  // namespace

Node Screenful(std::string name, int sortOrder, Nodes children) {
    return Node(std::move(name)).Order(sortOrder).Add(std::move(children));
}

Node Group(std::string name, Nodes children) {
    return Node(std::move(name)).Add(std::move(children));
}

Node SafeArea(std::string name, Nodes children) {
    return Group(std::move(name), std::move(children)).Fill(theme::kSafeMargin);
}

Node Row(std::string name, Nodes children) {
    return Node(std::move(name)).With<ui::RowLayout>().Gap(theme::kGap).Align(ui::kMiddleLeft).Add(std::move(children));
}

Node Column(std::string name, Nodes children) {
    return Node(std::move(name)).With<ui::ColumnLayout>().Gap(theme::kGap).Align(ui::kTop).Add(std::move(children));
}

Node Adaptive(std::string name, Nodes children) {
    return Node(std::move(name))
        .With<TurningLayout>([](TurningLayout& layout) { layout.SetStretchAcross(true); })
        .Gap(theme::kGap)
        .Centred()
        .WhenTurned([](SceneObject& object, bool landscape) {
            // Stretching stays on through a turn and applies across the current axis, so children
            // without a size fill the height in landscape and the width in portrait.
            object.Get<TurningLayout>()->SetAlong(landscape ? ui::Axis::Horizontal : ui::Axis::Vertical);
        })
        .Add(std::move(children));
}

Node Cells(std::string name, Vector2 cellSize, Nodes children, int columns) {
    return Node(std::move(name))
        .With<ui::GridLayout>(
            [=](ui::GridLayout& grid) { grid.SetCellSize(cellSize).SetColumns(columns).SetStretchCells(columns > 0); })
        .Gap(theme::kGap)
        .Align(ui::kTop)
        .Add(std::move(children));
}

Node Spacer() {
    return Node("Spacer").Grow();
}

Node Divider() {
    return Art("Divider", "skin/divider").Height(8);
}

Node Scroller(std::string name, Nodes children) {
    // The content is docked to the top and takes its height from its children, which is what makes
    // it outgrow the viewport and scroll.
    const Node content = Column("Content").Pad(kScrollPadding).Dock(ui::kTop);
    return ScrollFrame(std::move(name), content, ui::Axis::Vertical).Add(std::move(children));
}

Node SideScroller(std::string name, Nodes children) {
    const Node content = Row("Content").Pad(kScrollPadding).Dock(ui::kMiddleLeft);
    return ScrollFrame(std::move(name), content, ui::Axis::Horizontal).Add(std::move(children));
}

Node ListFrame(std::string name, std::string emptyText) {
    // The label is a direct child of the frame, so it stays in place when the content scrolls, and
    // ConnectList can find it there by name.
    const Node empty = Label("Empty", std::move(emptyText), Style::Caption).TextSize(15).Centred().Fill(16).OnFrame();
    // Unlike a scroller's column, this content has no layout, because the recycling view places
    // the rows itself. The height of 1 is just a start.
    return ScrollFrame(std::move(name), Node("Content").Height(1).Dock(ui::kTop), ui::Axis::Vertical).Add({empty});
}

// The view must be on the object that ListFrame made, or "Empty" is not found. Padding and spacing
// are handed to the view since no layout applies them. ListOf passes a `minCellWidth` of 0.
void ConnectList(ui::RecyclingView& view, const Node& row, float minCellWidth) {
    view.RowTemplate = row.Template();
    view.MinCellWidth = minCellWidth;
    view.Padding = ui::Insets::All(kScrollPadding);
    view.Spacing = kListSpacing;
    view.ShownWhenEmpty = view.Object().Find("Empty");
}

}  // namespace tavo::kit
