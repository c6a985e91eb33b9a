#include "scenes/town_ui/workshop/item_cell.h"

#include "engine/ui/layout/stack_layout.h"
#include "scenes/kit/kit.h"
#include "town_ui/recipe_tree/tree_diagram_item.h"

namespace tavo {
namespace {

using namespace kit;
using Lorvane::TreeDiagramItem;

constexpr float kLinkThickness = 3;
constexpr float kLinkDepth = theme::kTouch / 2 + 1;  ///< From the cell's top to the middle of its picture.

Node Link(std::string name) {
    return Art(std::move(name)).Tint(theme::kTrim).Untouchable();
}

/// A level line between two fractions of the cell's width.
Node LevelLink(std::string name, float from, float to) {
    constexpr float kHalf = kLinkThickness / 2;
    return Link(std::move(name)).Height(kLinkThickness).At(ui::kTop, {0, kHalf - kLinkDepth}).Fill({from, 1}, {to, 1});
}

/// The parent stands to the right. A cell grows downwards with its children, and its picture stays at the top.
Nodes Links(TreeDiagramItem& cell) {
    constexpr float kHalf = kLinkThickness / 2;
    return {
        LevelLink("Front", 0.5f, 1).Bind(cell.front),
        LevelLink("Rear", 0, 0.5f).Bind(cell.rear),
        Link("FrontUp").Size(kLinkThickness, kLinkDepth + kHalf).At(ui::kTopRight).Hidden().Bind(cell.front_up),
        Link("FrontDown")
            .Width(kLinkThickness)
            .Fill(ui::kBottomRight, ui::kTopRight, {0, kLinkDepth, 0, 0})
            .Hidden()
            .Bind(cell.front_down),
    };
}

Node CellTag(std::string name, std::string sprite, std::string text) {
    return Art(std::move(name), std::move(sprite))
        .Height(18)
        .At(ui::kBottom, {0, -6})
        .With<ui::Image>([](ui::Image& image) { image.BorderScale = 0.6f; })
        .With<ui::RowLayout>()
        .Pad(6, 0)
        .Centred()
        .Add({Label("Text", std::move(text), Style::HudSmall).OneLine().Centred()});
}

Node CellButton(TreeDiagramItem& cell) {
    const ui::Insets aboveTag{6, 4, 6, 8};
    // Two lines under the picture rather than one that reaches the lines between the columns.
    const Node name = Label("Name", "", Style::HudSmall)
                          .TextSize(13)
                          .Align(ui::kTop)
                          .Size(kItemCellSize.x - 4, 32)
                          .At(ui::kBottom, {0, -48})
                          .Bind(cell.nameText);
    return Art("Button", "skin/slot")
        .Size(theme::kTouch)
        .At(ui::kTop, {0, -1})
        .Add({
            Group("Item", {Icon("Icon").Fill(aboveTag).Bind(cell.ItemIcon)}).Bind(cell.ItemIconHolder),
            Group("Resource", {Icon("Icon").Fill(aboveTag).Bind(cell.ResourceIcon)})
                .Hidden()
                .Bind(cell.ResourceIconHolder),
            CellTag("Amount", "skin/pill", "").Bind(cell.AmountHolder).Bind(cell.AmountText, "Text"),
            Group("Root", {CellTag("Craft", "skin/button_green", "Craft")
                                  .Size(56, 22)
                                  .At(ui::kBottom, {0, -15})
                                  .Pad({0, 0, 0, 2}),
                              name})
                .Hidden()
                .Bind(cell.RootMark),
        })
        .Bind(cell.background)
        .OnClick(cell, &TreeDiagramItem::OnSelect)
        .Silent();
}

}  // namespace

Node ItemCell() {
    // The walkthrough looks for cells by this name.
    return Owned<TreeDiagramItem>("TavoTreeDiagramItem(Clone)", [](TreeDiagramItem& cell) {
        return Group("", Links(cell)).Add({CellButton(cell)}).Size(kItemCellSize.x, kItemCellSize.y);
    });
}

}  // namespace tavo
