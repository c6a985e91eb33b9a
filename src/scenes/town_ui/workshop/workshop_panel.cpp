/*
 * Arranges the stores, the craftables, the recipe and the queue in one of two ways, for landscape
 * or portrait. WorkshopPanel builds only the arrangement that layout.Landscape asks for, so each
 * widget reference is bound once. The parts bind their nodes into layout.Widgets, and the bells
 * send their clicks to the UiManager.
 */
#include "engine/ui/layout/layout_item.h"
#include "scenes/town_ui/hud/hud.h"
#include "scenes/town_ui/workshop/craftable_list.h"
#include "scenes/town_ui/workshop/workshop.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/workshop/crafting_order_adapter.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kBellSize = 36;
/// The bells stand right above the bench, so their touch areas lean upwards.
constexpr Vector2 kBellTouchShift{0, 2};
constexpr float kWorkshopGap = 6;
constexpr float kQueueColumnWidth = 122;
constexpr float kOrderHeight = 52;
// 52 + 14 = 66 dp: the height of a tile and 14 dp over for the list around it.
constexpr float kQueueStripHeight = kOrderHeight + 14;

/// The bright bell, "Panel", rises over a dark one with the choice: off, any or all.
Node NotifyBell(std::string name, std::string emblem, Ref<ui::Button>& button, Ref<ui::Image>& fill) {
    // The anchors are fractions of the button. At 36 dp the bright bell is 0.62 * 36, or about 22
    // dp, wide and high. It is filled from the bottom, so a partial fill leaves the dark bell, the
    // button's own "Icon", showing above it.
    const Node bright = Icon("Panel", "bell").Fill({0.19f, 0.22f}, {0.81f, 0.84f}).Bind(fill);
    return IconButton(std::move(name), "bell", Hue::Wood, kBellSize)
        .Inside("Icon", Edit().Tint(Color::Hex(0x4A3A30)))
        .Add({bright.With<ui::Image>([](ui::Image& image) { image.Fill = ui::FillFrom::Bottom; }),
            Icon("Emblem", std::move(emblem), 18).At(ui::kBottomRight, {2, -1})})
        .TouchShift(kBellTouchShift)
        .Bind(button);
}

// The bell keeps its fixed size and the three bars share the remaining width. The index given to
// each StoreBar has to agree with the widgets beside it: 0 for A, 1 for B, 2 for C.
Node Stores(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    return Row("Stores",
        {
            StoreBar(0, widgets.WorkShopResAImage, widgets.ResAValue).Grow(),
            StoreBar(1, widgets.WorkShopResBImage, widgets.ResBValue).Grow(),
            StoreBar(2, widgets.WorkShopResCImage, widgets.ResCValue).Grow(),
            NotifyBell("ResourceNotify", "wood", widgets.ResourceNotifyButton, widgets.ResourceNotifyFillImage)
                .OnClick(layout.Ui, &UiManager::OnResourceNotify),
        })
        .Gap(theme::kSmallGap);
}

Node QueueTotals(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node lines = Column(
        "Lines", {
                     Label("TotalOrders", "", Style::Strong).Tint(theme::kGold).OneLine().Bind(widgets.TotalOrders),
                     Label("TotalTime", "", Style::Caption).TextSize(13).OneLine().Bind(widgets.TotalTime),
                 });
    const Node bell =
        NotifyBell("CraftingNotify", "crafting", widgets.CraftingNotifyButton, widgets.CraftingNotifyFillImage)
            .OnClick(layout.Ui, &UiManager::OnCraftingQueueNotify);
    // In landscape the dialog's close button stands over the end of the line, and would leave the bell too little room.
    return Row("Totals", layout.Landscape ? Nodes{bell, lines.Gap(0).Grow()} : Nodes{lines.Gap(0).Grow(), bell})
        .Gap(layout.Landscape ? 6 : 2)
        .Width(kQueueColumnWidth);
}

/// A line of a column in landscape; in portrait a tile of a strip, with its time across the foot.
Node OrderRow(bool landscape) {
    // The line and the tile are both put together from these nodes, and only the one for the
    // orientation goes into the order. The child names are the same in both, so lookups by name
    // work either way, except for "Foot", which only the tile has.
    const Node amount = Label("ItemCount", "", landscape ? Style::Hud : Style::HudSmall).OneLine();
    const Node time = Label("TimeLeft", "", Style::HudSmall).Tint(theme::kGold).OneLine();
    const Node card = Art("BackgroundImage", "skin/card").Tappable().Silent();
    // The slot ends at 5 + 42 = 47, and the text starts at 53. The count takes the height from 5
    // to 26 and the time from 27 to 45 of the 52 dp.
    const Nodes line{
        PictureAndFrame(ui::kMiddleLeft, {5, 1}),
        Group("Count", {amount.Align(ui::kMiddleLeft)}).Fill({53, 5, 2, 26}),
        time.TextSize(14).Align(ui::kMiddleLeft).Fill({53, 27, 2, 7}),
    };
    // The picture spans 3 to 45 dp from the top and the foot 34 to 49, so the foot covers the
    // lowest 11 dp of the picture. It has to follow the picture to be drawn over it, and the time
    // has to follow the foot. The count, from 8 to 24, stays above both.
    const Nodes tile{
        PictureAndFrame(ui::kTop, {0, -3}),
        Art("Foot", "skin/rounded").Tint(theme::kOutline.WithAlpha(0.85f)).Fill({3, 34, 3, 3}).Untouchable(),
        Group("Count", {amount.Align(ui::kTopRight)})
            .Size(kRowPictureSize - 2 * kRowFrame, 16)
            .At(ui::kTop, {0, -3 - kRowFrame}),
        time.Centred().Fill({0, 33, 0, 2}),
    };
    return Group("Order", {card}).Add(landscape ? line : tile).Height(kOrderHeight);
}

Node QueueList(const TownLayout& layout) {
    // Landscape passes 0, for lines instead of tiles. In portrait, a tile of 56 dp leaves (56 -
    // 42) / 2 = 7 dp on either side of the picture.
    const float tileWidth = layout.Landscape ? 0 : 56;
    const char* empty = layout.Landscape ? "Nothing is being made." : "Your orders appear here.";
    return GridOf<CraftingOrderAdapter>("Queue", OrderRow(layout.Landscape), tileWidth, empty)
        .On(Backing::Inset)
        .Bind(layout.Widgets.CraftingQueueListView);
}

Node Craftables(const TownLayout& layout) {
    return CraftableList("Craftables").Bind(layout.Widgets.CraftableListView);
}

/// The craftables, the recipe and the queue side by side, in the order that the work goes.
Nodes WideWorkshop(const TownLayout& layout) {
    // The list's width is a share of the bench and shrinks with it. This minimum keeps it above
    // the 150 dp that CraftableList needs.
    const auto narrowWhenShort = [](SceneObject& list) {
        list.GetOrAdd<ui::LayoutItem>().SetMin(ui::Axis::Horizontal, 156.0f);
    };
    // The widths make the two rows line up. Above, the totals and the gap take 122 + 12 = 134 dp
    // from the right; below, the queue and its gap take 128 + 6 = 134. So the stores end where the
    // recipe does, and a change to one width or gap needs a matching one in the other row.
    return {
        Row("Top", {Stores(layout).Grow(), QueueTotals(layout)}).Gap(2 * kWorkshopGap),
        Row("Bench",
            {
                Craftables(layout).Expand(3).Do(narrowWhenShort),
                RecipeSheet(layout).Expand(6),
                QueueList(layout).Width(kQueueColumnWidth + kWorkshopGap),
            })
            .Gap(kWorkshopGap)
            .Grow(),
    };
}

Nodes UprightWorkshop(const TownLayout& layout) {
    return {
        Stores(layout),
        Row("Bench", {Craftables(layout).Width(162), RecipeSheet(layout).Expand()}).Gap(kWorkshopGap).Grow(),
        Row("Orders", {QueueTotals(layout), QueueList(layout).Expand()}).Gap(kWorkshopGap).Height(kQueueStripHeight),
    };
}

}  // namespace

Node WorkshopPanel(const TownLayout& layout) {
    const Nodes content = layout.Landscape ? WideWorkshop(layout) : UprightWorkshop(layout);
    return layout.LowerPanel("Workshop", GamePanel::Workshop, "Workshop", {780, kFullSize.y}, content)
        .Inside("PopUp/Content", Edit().Gap(theme::kSmallGap))
        .Bind(layout.Widgets.WorkshopPanel);
}

}  // namespace tavo
