/*
 * Builds the bubble over a visitor on the map, where goods are traded for rewards, and keeps it in
 * view. MapQuestPanel makes the canvas and gives the panel its templates, while TradeBubble lays
 * out both sides of the trade with the button and binds them to that panel. After a frame
 * BubbleInView places the bubble anew, measuring from the foot of the tip it hangs from, and then
 * slides and turns the tail to suit.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/town_widgets.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "town_ui/quests/quest_placement_info_ui.h"
#include "town_ui/widgets/map_room.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kVisitorHeight = 1.6f;
// The arrow is 18 long and centred 6 outside the bubble, so it ends 6 + 9 = 15 from the edge:
// right at the foot.
constexpr float kTailHeight = 15;
constexpr float kTailReach = 12;  ///< How far the tail stands out of the bubble.
constexpr float kDropBelowVisitor = 56;
constexpr float kBubbleWidth = 340;
constexpr float kCaptionHeight = 18;
constexpr float kOfferHeight = 82;

/// Keeps a bubble on the map's part of the screen for as long as what it points at is there: above that where there is
/// room, and otherwise below.
class BubbleInView : public ui::Widget {
public:
    Ref<ui::Rectangle> Tail;

    void OnAfterFrame() override {
        const ui::Rectangle& tip = *Area().Parent();
        const Rect pixels = MapRoom();
        // From the point at the foot of the tip, to which the bubble is anchored.
        const Vector2 foot(tip.LocalRect().Centre().x, tip.LocalRect().Min.y);
        // Puts the room, the HUD's controls and the bubble's own offset into one measure, the
        // tip's units counted from the foot, so that they can be compared and added.
        const auto local = [&](const Rect& box) {
            return Rect{tip.ScreenToLocal(box.Min) - foot, tip.ScreenToLocal(box.Max) - foot};
        };
        const Rect room = local(pixels);
        const std::span<const Rect> onScreen = HudControls();
        hud_.resize(onScreen.size());
        std::ranges::transform(onScreen, hud_.begin(), local);
        const Vector2 size = Area().Size();

        // A bubble 130 high needs 145 above the foot. With less it goes below, to -56 - 130 =
        // -186, as the position is that of its bottom edge.
        const bool below = room.Max.y < kTailHeight + size.y;
        const Vector2 wanted(0, below ? -kDropBelowVisitor - size.y : kTailHeight);
        const Vector2 corner = wanted - Vector2(size.x / 2, 0);
        // Zero while the foot is in the room, and otherwise the way from the foot to the nearest
        // point of it. If the room begins 30 to the right of the foot, this is (30, 0); taken off
        // the place below, it lets the bubble leave along with the visitor instead of staying at
        // the edge.
        const Vector2 beyondRoom = glm::clamp(Vector2(0), room.Min, room.Max);
        // The tail stands out of the side that faces the visitor, and keeps clear as well.
        const Rect body{corner, corner + size};
        const Rect withTail = below ? Rect{body.Min, body.Max + Vector2(0, kTailReach)}
                                    : Rect{body.Min - Vector2(0, kTailReach), body.Max};
        const Vector2 place = wanted + MoveClear(room, withTail, hud_) - beyondRoom;
        Area().SetAnchoredPosition(place);
        PointTail(-place.x, below);
    }

private:
    // `x` is where the foot lies from the bubble's middle: a bubble moved 40 to the right has its
    // tail at -40. The tail stops an icon's size short of either end, even when the foot is
    // farther out. Its height counts from the bottom edge, to which it is anchored.
    void PointTail(float x, bool up) const {
        constexpr float kOutset = 6;
        const float reach = Area().Width() / 2 - theme::kIconSize;
        Tail->SetAnchoredPosition({std::max(-reach, std::min(x, reach)), up ? Area().Height() + kOutset : -kOutset});
        // The picture points left, so a quarter turn anticlockwise points it down and a clockwise
        // one up.
        Tail->Object().SetLocalEulerAngles({0, 0, up ? -90 : 90});
    }

    std::vector<Rect> hud_;  ///< The HUD's controls about the tip, kept for its room.
};

Node TradeSide(std::string name, std::string title) {
    const Node well =
        Art("Well", "skin/rounded").Tint(theme::kFadedInk.WithAlpha(0.14f)).Fill({0, kCaptionHeight, 0, 0});
    const Node heading =
        Label("Title", std::move(title), Style::Caption).Centred().Height(kCaptionHeight - 2).Dock(ui::kTop);
    // The padding keeps the goods below the caption, with 82 - 20 - 2 = 60 of height.
    return Column(std::move(name), {well, heading, Row("ItemHolder").Gap(0).Centred()})
        .Gap(0)
        .Pad({0, kCaptionHeight + 2, 0, 2})
        .Centred()
        .Height(kOfferHeight);
}

Node AmountLine() {
    return Row("Amount", {Label("InfoRight", "", Style::Strong).TextSize(22).OneLine().Centred()}).Centred().Pad(4, 0);
}

Node TradeBubble(QuestPlacementInfoUi& panel) {
    // Lowers what has no caption by a caption's height, so that it lines up with the wells and not
    // with the whole side.
    const auto besideWells = [](std::string name, const Node& node) {
        return Column(std::move(name), {node}).Pad({0, kCaptionHeight, 0, 0});
    };
    const Node trade = Row("Trade", {
                                        TradeSide("Requirements", "You give").Width(76).Bind(panel.Requrements),
                                        besideWells("Arrow", Icon("Icon", "arrow_right", 18).Tint(theme::kTrim)),
                                        TradeSide("Rewards", "You get").Grow().Bind(panel.Rewards),
                                    });
    const Node offer = Scroller("Offer", {trade.Gap(2)})
                           .Pad(0)
                           .Height(kOfferHeight)
                           .Grow()
                           .Bind(panel.ParentScroll)
                           .Bind(panel.Content, "Viewport/Content");
    const Node pay = besideWells("Pay", TextButton("PayTribute", "Trade").Size(74, 56).Bind(panel.PayTribute));
    return Owned<BubbleInView>("Bubble", [offer, pay](BubbleInView& keeper) {
        const Node tail = MapBubbleArrow("Tail").At(ui::kBottom).Pivot(ui::kCentre);
        return MapBubble(Row("", {tail.Bind(keeper.Tail), offer, pay}), "Visitor")
            .Pad({12, kMapBubbleHeader + 4, 12, 11});
    });
}

}  // namespace

Node MapQuestPanel(UiManager& manager) {
    return Owned<QuestPlacementInfoUi>("Map Quest", [&manager](QuestPlacementInfoUi& panel) {
        manager.QuestPlacementInfoUi = panel;
        panel.CraftableIconPrefab = ItemCell().Template();
        panel.InfoItemPrefab = AmountLine().Template();
        panel.Correction = {0, kVisitorHeight, 0};

        const Node bubble = TradeBubble(panel).Width(kBubbleWidth).At(ui::kBottom);
        return Screenful("", kMapControlsOrder, {Group("InfoPanel", {bubble}).Size(1).Bind(panel.InfoPanel)})
            .Bind(panel.InfoUI)
            .Hidden();
    });
}

}  // namespace tavo
