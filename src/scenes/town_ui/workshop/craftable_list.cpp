/*
 * Builds the scrolling list of craftables and the row pictures that the order queue also uses. The
 * list has a single row template, which holds both a craftable's view and a tier header, the
 * header hidden at first. CraftableList passes that template to ListOf together with the
 * CraftableListAdapter.
 */
#include "scenes/town_ui/workshop/craftable_list.h"

#include "scenes/kit/kit.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kCraftableRowHeight = 52;
// 42 + 12 = 54. The slot starts 5 dp in and ends at 47, so the text keeps 7 dp clear of it.
constexpr float kCraftableTextStart = kRowPictureSize + 12;
/// The picture stands 6 dp above the foot of its row, and the count lies within its frame.
constexpr float kCountBase = 6 + kRowFrame;

// In the row of 52 dp the name takes the height from 5 to 26 and the time from 27 to 44, so the
// two lines never overlap.
Node CraftableView() {
    const Node count = Label("InventoryCount", "", Style::HudSmall).OneLine().Align(ui::kBottomRight);
    return Group("CraftableItem",
        {
            Art("BackgroundImage", "skin/card").Tappable().Silent(),
            PictureAndFrame(ui::kMiddleLeft, {5, 1}),
            Group("Count", {count})
                .Size(kRowPictureSize - 2 * kRowFrame, 16)
                .At(ui::kBottomLeft, {5 + kRowFrame, kCountBase}),
            Label("Name", "", Style::Strong).OneLine().Align(ui::kMiddleLeft).Fill({kCraftableTextStart, 5, 4, 26}),
            Icon("Clock", "clock", 15).At(ui::kBottomLeft, {kCraftableTextStart, 9}),
            Label("TimeToBuilt", "", Style::Caption)
                .TextSize(13)
                .OneLine()
                .Align(ui::kMiddleLeft)
                .Fill({kCraftableTextStart + 19, 27, 4, 8}),
        });
}

Node TierView() {
    return Group("TierItem",
        {
            Art("BackgroundImage", "skin/button_wood").Tappable().Silent(),
            Icon("Emblem", "star", 22).At(ui::kMiddleLeft, {12, 2}),
            Label("Name", "", Style::Title).TextSize(18).OneLine().Align(ui::kMiddleLeft).Fill({41, 2, 36, 6}),
            Icon("Arrow", "arrow_down", 22).At(ui::kMiddleRight, {-22, 2}).Pivot(ui::kCentre),
        });
}

}  // namespace

Node RowPicture(float size) {
    const Node slot = Art("Icon", "skin/slot").Add({Icon("ItemImage").Fill(Vector2(0.12f), Vector2(0.88f))});
    return Group("Icon", {slot, Art("Active", "skin/focus").Fill({-1, -1, -1, 0})}).Size(size).Untouchable();
}

// Fill stretches the whole group over the row, and "Active" with it. The slot inside must then get
// its fixed size and place back, or it would not stay a square of 42 dp.
Node PictureAndFrame(Vector2 anchor, Vector2 offset) {
    return RowPicture(kRowPictureSize).Fill().Inside("Icon", Edit().Size(kRowPictureSize).At(anchor, offset));
}

Node CraftableList(std::string name) {
    const Node row = Group("Row", {CraftableView(), TierView().Hidden()}).Height(kCraftableRowHeight);
    // Headers are lower than craftables, so the list's view ends on whole rows only by hiding the cut ones.
    return ListOf<CraftableListAdapter>(std::move(name), row)
        .With<CraftableListAdapter>([](CraftableListAdapter& list) { list.WholeLinesAtRest = true; })
        .On(Backing::Inset);
}

}  // namespace tavo
