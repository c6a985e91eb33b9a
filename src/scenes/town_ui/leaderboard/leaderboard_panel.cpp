/*
 * Builds the leaderboard panel: a ranking list beside or between cards for the prizes, the time
 * left and the last round, with a page of rules that can cover them. LeaderboardPanel assembles
 * the pieces and chooses the arrangement by orientation. The cards bind their changing texts to
 * the widget references, while the list gets RankRow as the pattern for its entries and is run by
 * LeadeboardListAdapter. One medal table serves both the rows and the prizes, so the two always
 * agree.
 */
#include "scenes/town_ui/leaderboard/leaderboard_panel.h"

#include "scenes/town_ui/town_widgets.h"
#include "town_ui/leaderboard/leadeboard_list_adapter.h"

namespace tavo {
namespace {

using namespace kit;

// Name becomes a node name and Place the text on the medal, so only the latter is seen by the
// player.
struct MedalLook {
    const char* Name;
    const char* Sprite;
    const char* Place;
    Color Metal;
};

// Ordered by place from index 0: Prize takes its index as the place, and the number of entries
// decides how many prizes are shown.
constexpr std::array<MedalLook, 3> kMedalLooks{{
    {"Gold", "leaderboard/medal_gold", "1", Color::Hex(0xFFD45E)},
    {"Silver", "leaderboard/medal_silver", "2", Color::Hex(0xDCE6F0)},
    {"Bronze", "leaderboard/medal_bronze", "3", Color::Hex(0xE08A4A)},
}};
constexpr float kRankRowHeight = 50;
// Rank, avatar and worth have fixed widths, and the name takes what is left between them.
constexpr float kRankColumn = 46;
constexpr float kRankAvatar = 44;
constexpr float kWorthColumn = 88;

// Puts the rims and medals of all three places into the row, one over another, with none hidden
// here. They are told apart by name: the first place has "GoldBorder" and "Gold".
Node RankDecor() {
    Nodes parts;
    for (const MedalLook& medal : kMedalLooks) {
        parts.push_back(Art(std::string(medal.Name) + "Border", "leaderboard/row_rim").Tint(medal.Metal));
        parts.push_back(Icon(medal.Name, medal.Sprite, kRankColumn).At(ui::kMiddleLeft, {1, 0}));
    }
    return Group("AvatarRankDecor", parts).Untouchable();
}

// Later parts lie over earlier ones, so the rank's number is drawn on top of the medal in the same
// column. The avatar runs from 48 to 92 dp and the name starts at 98. On the right the name stops
// 94 dp short of the edge, just where the worth column begins: 88 dp wide and 6 from the edge.
// Nothing is bound, as the row is a pattern and not a single widget.
Node RankRow() {
    const Node own = Art("Highlighter", "skin/rounded").Tint(Color::Hex(0x2E7D32, 0.85f));
    return Group("Entry",
        {
            Art("BackgroundImage", "skin/rounded"),
            own.Add({Art("Rim", "leaderboard/row_rim").Tint(theme::kGreen)}),
            RankDecor(),
            Label("Rank", "", Style::Hud).OneLine().Centred().Size(kRankColumn, 24).At(ui::kMiddleLeft, {1, 2}),
            AvatarFrame("UserImageHolder").Size(kRankAvatar).At(ui::kMiddleLeft, {kRankColumn + 2, 0}),
            Label("Name", "", Style::Strong).OneLine().Fill({kRankColumn + kRankAvatar + 8, 0, kWorthColumn + 6, 0}),
            Label("Worth", "", Style::Strong)
                .Tint(theme::kGold)
                .OneLine()
                .Align(ui::kMiddleRight)
                .Size(kWorthColumn, 24)
                .At(ui::kMiddleRight, {-6, 0}),
        })
        .Height(kRankRowHeight);
}

// The calls share one LeaderboardPrizes and pass no index, so the prizes must be built in the
// order of their places.
Node Prize(LeaderboardWidgets& widgets, int place) {
    const MedalLook& medal = kMedalLooks.at(place);
    // The inset at the bottom lifts the centred number by 1.5 dp.
    const Node number = Label("Place", medal.Place, Style::HudSmall).Centred().Fill({0, 0, 0, 3});
    return Row(
        medal.Name, {Icon("Medal", medal.Sprite, 34).Add({number}),
                        Label("Prize", "-", Style::Strong).TextSize(17).OneLine().Bind(widgets.LeaderboardPrizes)})
        .Gap(theme::kSmallGap)
        .Centred();
}

Node PrizesCard(const TownLayout& layout) {
    // Repeat counts up from the first place, which gives Prize the order it relies on.
    const Nodes prizes = Repeat(kMedalLooks.size(), [&](int place) { return Prize(layout.Widgets, place); });
    return Column("Prizes", {SectionTitle("Title", "Prizes"),
                                layout.Landscape ? Column("Places", prizes).Gap(0) : Row("Places", prizes).Equal()})
        .On(Backing::Parchment)
        .Pad(10, 6)
        .Gap(0)
        .Centred();
}

// The dashes stand until a time is written to the bound "Text" child.
Node TimeLeftCard(LeaderboardWidgets& widgets) {
    const Node time = PriceTag("Time", "clock", "--:--:--").TextSize(17).Centred();
    return Column("TimeLeft", {Label("Title", "Round ends in", Style::Caption).Centred(),
                                  time.Bind(widgets.LeaderboardRemainingTime, "Text")})
        .On(Backing::Card)
        .Pad({6, 5, 6, 8})
        .Gap(0)
        .Centred();
}

// Only the "Value" part of each line is bound; the captions beside them stay fixed.
Node LastRoundCard(LeaderboardWidgets& widgets) {
    const Node position = StatLine("Position", "Place", "-").Bind(widgets.LeaderboardLastPosition, "Value");
    const Node reward = StatLine("Reward", "Reward", "-").Bind(widgets.LeaderboardLastReward, "Value");
    return Column("LastRound", {Label("Title", "Last round", Style::Caption).Centred(), position, reward})
        .On(Backing::Card)
        .Pad({10, 5, 10, 8})
        .Gap(0)
        .Centred();
}

// It needs a backing of its own because it is laid over the panel's content, not in place of it.
Node LeaderboardRules() {
    const auto rule = [](std::string icon, std::string text) {
        return Row("Rule", {Icon("Icon", std::move(icon), 44), Label("Text", std::move(text)).TextSize(16).Grow()})
            .Gap(12);
    };
    return Column("InfoPanel",
        {
            SectionTitle("Title", "How it works"),
            rule("home", "Towns are ranked by their <b>worth</b>. Every building and every upgrade adds to yours."),
            rule("leaderboard", "You compete with the other towns of your <b>tier</b>."),
            rule("gift", "When the round ends, the <b>three</b> finest towns win a prize and a new round begins."),
        })
        .On(Backing::Parchment)
        .Pad(20)
        .Gap(16)
        .Centred();
}

}  // namespace

Node LeaderboardPanel(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    // The manager is handed both pictures, question mark and cross, while the info button below
    // starts with the question mark.
    layout.Ui.QuestionMark = ui::FindSprite("icons/question");
    layout.Ui.CloseMark = ui::FindSprite("icons/close");

    const Node list = ListOf<LeadeboardListAdapter>("Ranking", RankRow(), "The heralds are counting...")
                          .On(Backing::Inset)
                          .Bind(widgets.LeaderboardListView);
    const Node time = TimeLeftCard(widgets);
    const Node last = LastRoundCard(widgets);
    const Node prizes = PrizesCard(layout);
    // In landscape the list takes 2.3 shares of the width against one for the cards, about 70%,
    // and the prizes absorb the spare height between the other two. In portrait the prizes go on
    // top and the two small cards share a row of 68 dp under the list.
    const Node content =
        layout.Landscape
            ? Row("Sides",
                  {list.Expand(2.3f), Column("Round", {time, prizes.Grow(), last}).Gap(theme::kSmallGap).Expand()})
            : Column("Sides", {prizes, list, Row("Round", {time.Expand(), last.Expand()}).Height(68)});
    // No click handler is attached here; the button is reached through its binding. Its picture is
    // renamed, so a search by name must ask for "Image".
    const Node info = IconButton("Info", "question", Hue::Blue, 42)
                          .Rename("Icon", "Image")
                          .At(ui::kTopLeft, {-4, 10})
                          .OnFrame()
                          .Silent()
                          .Bind(widgets.LeaderboardInfoButton);
    // The order matters: the rules lie over the content, and the info button comes after both so
    // that it stays within reach while the rules are open.
    const Nodes parts{content.Expand(), LeaderboardRules().Fill().Hidden().Bind(widgets.LeaderboardInfoPanel), info};
    // The same GamePanel value is used by the button in the social drawer, which is how a tap
    // there leads to this panel.
    return layout.MainPanel("LeaderboardPanel", GamePanel::Leaderboard, "Leaderboard", {580, 650}, parts)
        .Bind(widgets.LeaderboardPanel);
}

}  // namespace tavo
