#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "town_ui/quests/quest_placement_info_ui.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kVisitorHeight = 2;
constexpr float kTailHeight = 11;
constexpr ui::Insets kClearOfHud{8, 40, 8, 72};

/// Shifts a bubble to stay on the map's part of the screen for as long as what it points at is there.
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
        const Vector2 lowest = map.Min + Vector2(kClearOfHud.Left + size.x / 2, kClearOfHud.Bottom);
        const Vector2 highest = map.Max - Vector2(kClearOfHud.Right + size.x / 2, kClearOfHud.Top + size.y);
        const Vector2 inView = glm::min(glm::max(Vector2(0, kTailHeight), lowest), highest);
        const Vector2 place = inView - glm::clamp(Vector2(0), map.Min, map.Max);
        Area().SetAnchoredPosition(place);

        const float reach = size.x / 2 - theme::kIconSize;
        Tail->SetAnchoredPosition({std::max(-reach, std::min(-place.x, reach)), Tail->AnchoredPosition().y});
    }
};

Node TradeSide(std::string name, std::string title) {
    const Node well = Art("Well", "skin/rounded").Tint(theme::kFadedInk.WithAlpha(0.14f)).Fill({0, 18, 0, 0});
    const Node heading = Label("Title", std::move(title), Style::Caption).Centred().Height(16).Dock(ui::kTop);
    return Column(std::move(name), {well, heading, Row("ItemHolder").Gap(0).Centred()})
        .Gap(0)
        .Pad({0, 20, 0, 2})
        .Centred()
        .Height(82);
}

Node AmountLine() {
    return Row("Amount", {Label("InfoRight", "", Style::Strong).TextSize(22).OneLine().Centred()}).Centred().Pad(4, 0);
}

}  // namespace

Node MapQuestPanel(UiManager& manager) {
    return Owned<QuestPlacementInfoUi>("Map Quest", [&manager](QuestPlacementInfoUi& panel) {
        manager.QuestPlacementInfoUi = panel;
        panel.CraftableIconPrefab = ItemCell().Template();
        panel.InfoItemPrefab = AmountLine().Template();
        panel.Correction = {0, kVisitorHeight, 0};

        const Node trade = Row("Trade",
            {
                TradeSide("Requirements", "You give").Width(84).Bind(panel.Requrements),
                Column("Arrow", {Icon("Icon", "arrow_right", 22).Tint(theme::kTrim)}).Pad({0, 18, 0, 0}),
                TradeSide("Rewards", "You get").Grow().Bind(panel.Rewards),
            })
                               .Gap(theme::kSmallGap);
        const Node bubble = Owned<BubbleInView>("Bubble", [&panel, trade](BubbleInView& keeper) {
            return Column("",
                {
                    Icon("Tail", "skin/bubble_tail").Size(24, 16).At(ui::kBottom, {0, -kTailHeight}).Bind(keeper.Tail),
                    Scroller("Offer", {trade})
                        .Pad(0)
                        .Height(82)
                        .Bind(panel.ParentScroll)
                        .Bind(panel.Content, "Viewport/Content"),
                    TextButton("PayTribute", "Trade", Hue::Green, "dirov").Bind(panel.PayTribute),
                })
                .On(Backing::Bubble)
                .Pad({14, 10, 14, 14})
                .Gap(6);
        });
        return Screenful("", kWorldWidgetsOrder,
            {Group("InfoPanel", {bubble.Width(280).At(ui::kBottom)}).Size(1).Bind(panel.InfoPanel)})
            .Bind(panel.InfoUI)
            .Hidden();
    });
}

}  // namespace tavo
