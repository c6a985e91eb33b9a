#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "town_ui/quests/quest_placement_info_ui.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kVisitorHeight = 1.6f;
constexpr float kTailHeight = 11;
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
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const ui::Rectangle& tip = *Area().Parent();
        const Rect view = camera->PixelViewport();
        const Rect map{tip.ScreenToLocal(view.Min), tip.ScreenToLocal(view.Max)};
        const Vector2 size = Area().Size();
        const float counters = KeshServer::Utilities::IsLandscape() ? TownLayout::kCountersHeight : 0;
        const Vector2 lowest = map.Min + theme::kSafeMargin + Vector2(size.x / 2, 0);
        const Vector2 highest = map.Max - theme::kSafeMargin - Vector2(size.x / 2, counters + size.y);
        const bool below = highest.y < kTailHeight;
        const Vector2 wanted(0, below ? -kDropBelowVisitor - size.y : kTailHeight);
        const Vector2 beyondMap = glm::clamp(Vector2(0), map.Min, map.Max);
        const Vector2 place = glm::min(glm::max(wanted, lowest), highest) - beyondMap;
        Area().SetAnchoredPosition(place);
        PointTail(-place.x, below);
    }

private:
    void PointTail(float x, bool up) const {
        constexpr float kInset = 3;
        const float reach = Area().Width() / 2 - theme::kIconSize;
        // The bubble's lower edge carries its shadow.
        const float y = up ? Area().Height() + kInset + 2 : -kInset;
        Tail->SetAnchoredPosition({std::max(-reach, std::min(x, reach)), y});
        Tail->Object().SetLocalEulerAngles({0, 0, up ? 180 : 0});
    }
};

Node TradeSide(std::string name, std::string title) {
    const Node well =
        Art("Well", "skin/rounded").Tint(theme::kFadedInk.WithAlpha(0.14f)).Fill({0, kCaptionHeight, 0, 0});
    const Node heading =
        Label("Title", std::move(title), Style::Caption).Centred().Height(kCaptionHeight - 2).Dock(ui::kTop);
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
        const Node tail = Icon("Tail", "skin/bubble_tail").Size(24, 16).At(ui::kBottom).Pivot(ui::kCentre);
        return Row("", {tail.Bind(keeper.Tail), offer, pay}).On(Backing::Bubble).Pad({12, 8, 12, 14});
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
