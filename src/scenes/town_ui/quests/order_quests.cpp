#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "town_ui/quests/quest_list_adapter.h"

namespace tavo {
namespace {

using namespace kit;

constexpr Color kPersonalCloth = Color::Hex(0x4C9A2E);
constexpr Color kDailyCloth = Color::Hex(0xE8801C);
constexpr Color kWeeklyCloth = Color::Hex(0xC4332A);
constexpr float kItemsLeft = 68;  ///< Clear of the pennant.

Node Pennant(std::string name, Color cloth, std::string icon, std::string text) {
    return Icon(std::move(name), "quests/pennant")
        .Size(56, 76)
        .At(ui::kTopLeft, {9, 2})
        .Tint(cloth)
        .Add({
            Icon("Trim", "quests/pennant_trim").Size(56, 76),
            Icon("Icon", std::move(icon), 32).At(ui::kTop, {0, -9}),
            Label("Text", std::move(text), Style::HudSmall).Centred().At(ui::kTop, {0, -42}),
        });
}

/// The parts of an order's card, which each orientation places in its own way.
struct OrderParts {
    Node Well = Art("BackgroundImage", "skin/rounded").Tint(theme::kFadedInk.WithAlpha(0.14f));
    Node Items = Row("ItemHolder").Gap(0).Height(kItemCellSize.y);
    Node Rewards = Label("RewardsText", "", Style::Strong).TextSize(14).OneLine().Centred();
    Node Deliver = TextButton("ButtonDeliver", "Deliver").Silent();
    Node CountDown =
        Row("CountDown", {Icon("Icon", "clock", 18), Label("CountDownText", "", Style::Strong).TextSize(13).OneLine()})
            .Gap(3)
            .Centred();
};

Node OrderCard(float height, Nodes parts) {
    return Group("Quest",
        {
            Pennant("BadgeGreen", kPersonalCloth, "quests", "Order"),
            Pennant("BadgeOrange", kDailyCloth, "star", "Daily"),
            Pennant("BadgeRed", kWeeklyCloth, "crown", "Weekly"),
        })
        .On(Backing::Parchment)
        .Height(height)
        .Add(std::move(parts));
}

Node WideOrderCard() {
    const OrderParts parts;
    return OrderCard(86, {
                             parts.Well.Size(90, 66).At(ui::kMiddleRight, {-112, 0}),
                             parts.Items.Fill(ui::kMiddleLeft, ui::kMiddleRight, {kItemsLeft, 0, 204, 0}),
                             parts.Rewards.Size(86, 64).At(ui::kMiddleRight, {-114, 0}),
                             parts.CountDown.Size(96, 18).At(ui::kTopRight, {-10, -8}),
                             parts.Deliver.Width(96).At(ui::kBottomRight, {-10, 10}),
                         });
}

Node TallOrderCard() {
    const OrderParts parts;
    return OrderCard(
        142, {
                 parts.Well.Size(104, 60).At(ui::kBottomRight, {-124, 10}),
                 parts.Items.At(ui::kTop, {0, -10}).Fill(ui::kTopLeft, ui::kTopRight, {kItemsLeft, 0, 8, 0}),
                 parts.Rewards.Size(100, 60).At(ui::kBottomRight, {-126, 10}),
                 parts.CountDown.Size(90, 18).At(ui::kBottomLeft, {8, 30}),
                 parts.Deliver.Width(106).At(ui::kBottomRight, {-12, 15}),
             });
}

}  // namespace

Node QuestPanel(const TownLayout& layout) {
    const Node card = layout.Landscape ? WideOrderCard() : TallOrderCard();
    const Node list = ListOf<QuestListAdapter>("Orders", card, "Every order is delivered.\nMore will come soon.")
                          .On(Backing::Inset)
                          .With<QuestListAdapter>(
                              [](QuestListAdapter& adapter) { adapter.CraftableIconPrefab = ItemCell().Template(); })
                          .Bind(layout.Widgets.QuestListView);
    return layout.MainPanel("QuestPanel", GamePanel::QuestPanel, "Quests", {560, 620}, {list})
        .Bind(layout.Widgets.QuestPanel);
}

}  // namespace tavo
