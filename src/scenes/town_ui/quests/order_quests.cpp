/*
 * Builds the panel that lists the delivery orders. OrderCard makes the card for one order out of
 * the pennants, the strip of goods, the reward, the button and the countdown, arranged for the
 * orientation, and QuestPanel gives that card to the list along with the cell for its goods. The
 * texts for the reward and the countdown start empty. The list and the panel are bound to the
 * widgets of the layout passed in, so the two orientations do not share them.
 */
#include "scenes/town_ui/quests/quest_panels.h"
#include "scenes/town_ui/town_widgets.h"
#include "scenes/town_ui/workshop/item_cell.h"
#include "town_ui/quests/quest_list_adapter.h"

namespace tavo {
namespace {

using namespace kit;

constexpr Color kPersonalCloth = Color::Hex(0x4C9A2E);
constexpr Color kDailyCloth = Color::Hex(0xE8801C);
constexpr Color kWeeklyCloth = Color::Hex(0xC4332A);
constexpr int kSockets = 3;
// The pennant ends at 9 + 56 = 65.
constexpr float kItemsLeft = 68;  ///< Clear of the pennant.

// The tint goes on the cloth alone, since the trim is a picture of its own laid over it. The icon,
// 32 high, ends 41 below the top, and the text starts at 42.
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

/// The cells over faint places for them, so that a small order does not leave its card bare. A large one scrolls.
Node Goods() {
    // The sockets come before the cells, so they lie behind them. They start at the left edge and
    // have no gaps, just like the cells, so a cell covers its socket exactly. The strip is three
    // cells wide: a fourth has to be scrolled to.
    const Node sockets = Row("Sockets", Repeat(kSockets, [](int) {
        return Group("Socket", {Icon("Icon", "quests/socket", 44).At(ui::kTop, {0, -3})})
            .Size(kItemCellSize.x, kItemCellSize.y);
    }));
    return NestedStrip("Goods", {sockets.Gap(0).At(ui::kMiddleLeft), Row("ItemHolder").Gap(0)})
        .Pad(0)
        .Size(kSockets * kItemCellSize.x, kItemCellSize.y + 4);
}

Node OrderCountDown() {
    return Row("CountDown", {Icon("Icon", "clock", 14), Label("CountDownText", "", Style::HudSmall).OneLine()})
        .On(Backing::Pill)
        .With<ui::Image>([](ui::Image& image) { image.BorderScale = 0.65f; })
        .Pad({3, 0, 5, 0})
        .Gap(3)
        .Size(84, 20)
        .Centred();
}

/// Landscape has one line: goods, reward, button. Portrait has the last two below the goods.
Node OrderCard(bool landscape) {
    // The art and the text get the same place, which centres the text on the art, clear of the
    // button. In landscape the button reaches 10 + 96 = 106 from the right and the reward starts
    // at 112; in portrait it is 12 + 106 = 118 against 126.
    const auto asReward = [landscape](const Node& node) {
        return landscape ? node.Size(90, 66).At(ui::kMiddleRight, {-112, 0})
                         : node.Size(104, 60).At(ui::kBottomRight, {-126, 10});
    };
    const Node deliver = TextButton("ButtonDeliver", "Deliver").Silent();
    // The three pennants share one spot and none is hidden here, so whatever fills a card has to
    // leave just the right one showing. Until then the red one, added last, covers the others.
    const Node card = Group("Quest",
        {
            Pennant("BadgeGreen", kPersonalCloth, "quests", "Order"),
            Pennant("BadgeOrange", kDailyCloth, "star", "Daily"),
            Pennant("BadgeRed", kWeeklyCloth, "crown", "Weekly"),
            Goods().At(ui::kTopLeft, {kItemsLeft, landscape ? -14 : -12}),
            asReward(Art("BackgroundImage", "skin/rounded").Tint(theme::kFadedInk.WithAlpha(0.14f))),
            asReward(Label("RewardsText", "", Style::Strong).TextSize(14).OneLine().Centred()),
        })
                          .On(Backing::Parchment);
    if (landscape) {
        return card.Height(86).Add(
            {deliver.Width(96).At(ui::kMiddleRight, {-10, -2}), OrderCountDown().At(ui::kTopRight, {-17, 0})});
    }
    return card.Height(146).Add({
        Label("Reward", "Reward", Style::Heading).TextSize(16).Centred().Size(84, 24).At(ui::kBottomLeft, {10, 28}),
        deliver.Width(106).At(ui::kBottomRight, {-12, 14}),
        OrderCountDown().At(ui::kTopRight, {1, 1}),
    });
}

}  // namespace

Node QuestPanel(const TownLayout& layout) {
    const Node card = OrderCard(layout.Landscape);
    const Node list = ListOf<QuestListAdapter>("Orders", card, "Every order is delivered.\nMore will come soon.")
                          .On(Backing::Inset)
                          .With<QuestListAdapter>([](QuestListAdapter& adapter) {
                              // This has to be the cell whose size Goods uses for its sockets, or
                              // the goods would not line up with them.
                              adapter.CraftableIconPrefab = ItemCell().Template();
                              // An order is read whole: the view does not end in the middle of one.
                              adapter.WholeLinesAtRest = true;
                          })
                          .Bind(layout.Widgets.QuestListView);
    return layout.MainPanel("QuestPanel", GamePanel::QuestPanel, "Quests", {530, 650}, {list})
        .Bind(layout.Widgets.QuestPanel);
}

}  // namespace tavo
