#include "scenes/town_ui/profile/profile_panels.h"
#include "scenes/town_ui/town_widgets.h"

namespace tavo {
namespace {

using namespace kit;

struct StatisticLook {
    const char* Icon;
    const char* Title;
};

/// In the order of the statistics' lines.
constexpr std::array<StatisticLook, 8> kStatisticLooks{{
    {"land", "Land"},
    {"home", "Buildings"},
    {"experience", "Quest experience"},
    {"coins", "Quest coins"},
    {"crafting", "Crafting queue"},
    {"wood", "Wood"},
    {"stone", "Stone"},
    {"ore", "Ore"},
}};
constexpr float kStatisticPitch = 31;
constexpr float kStatisticTextSize = 17;
constexpr float kSheetRim = 10;

Node IdentityCard(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const auto pencil = [](float size) {
        return Art("Pencil", "skin/round_green")
            .Size(size)
            .Add({Icon("Icon", "edit").Fill({0.2f, 0.23f}, {0.8f, 0.83f})});
    };
    const Node avatar = AvatarFrame("ChangeAvatar")
                            .Size(128)
                            .Add({pencil(38).At(ui::kBottomRight, {10, -8})})
                            .OnClick(layout.Switch(GamePanel::AvatarSelectionPanel))
                            .Silent()
                            .Bind(widgets.AvatarImage, "Mask/AvatarImage");
    const Node name = Row("EditName",
        {Label("Name", "", Style::Strong).TextSize(18).OneLine().Centred().Grow().Bind(widgets.NameText), pencil(32)})
                          .On(Backing::Inset)
                          .Pad(7, 0)
                          .Gap(2)
                          .Height(theme::kTouch)
                          .OnClick(layout.Switch(GamePanel::ChangeNamePanel));
    const Node level = Row("Level",
        {Icon("Icon", "experience"), Label("Text", "", Style::Heading).TextSize(20).OneLine().Bind(widgets.LevelText)})
                           .Gap(6)
                           .Centred();
    const Node rays = Art("Rays", "forge/rays").Tint(theme::kGold.WithAlpha(0.3f)).Size(260).At(ui::kCentre);
    const Node stage = Group("Stage", {rays.Untouchable(), avatar}).Clip().Grow();
    return Column("Identity", {stage, name, level}).On(Backing::Card).Pad({6, 4, 6, 12});
}

Node StatisticRow(int line) {
    const auto& [icon, title] = kStatisticLooks.at(line);
    return Row(title, {Icon("Icon", icon, 24), Label("Title", title).TextSize(15).OneLine()})
        .With<ui::Image>([](ui::Image& stripe) { stripe.SetSprite("skin/rounded"); })
        .Tint(theme::kFadedInk.WithAlpha(line % 2 == 0 ? 0.13f : 0))
        .Pad(6, 0)
        .Height(kStatisticPitch);
}

/// The figures are one text, whose lines are spaced to meet their titles.
Node StatisticsSheet(Ref<ui::Text>& figures) {
    const Node values =
        Label("Figures", "", Style::Strong)
            .TextSize(kStatisticTextSize)
            .Align(ui::kMiddleRight)
            .With<ui::Text>([](ui::Text& text) {
                text.SetLineSpacing(kStatisticPitch / (kStatisticTextSize * ui::TextBlock::kLineHeight));
            })
            .Fill(ui::kBottom, ui::kTopRight, {0, kSheetRim, kSheetRim + theme::kGap, kSheetRim})
            .Bind(figures);
    return Column("Statistics", Repeat(kStatisticLooks.size(), StatisticRow))
        .Add({values})
        .On(Backing::Parchment)
        .Pad(kSheetRim)
        .Gap(0)
        .Centred();
}

}  // namespace

Node ProfilePanel(const TownLayout& layout) {
    const Node identity = IdentityCard(layout);
    const Node sheet = StatisticsSheet(layout.Widgets.StatsCounterText);
    const Node content = layout.Landscape ? Row("Sides", {identity.Expand(0.75f), sheet.Expand()})
                                          : Column("Sides", {identity.Grow(), sheet});
    const Vector2 size = layout.Landscape ? Vector2(520, 340) : Vector2(370, 590);
    return layout.MainPanel("ProfilePanel", GamePanel::ProfilePanel, "Profile", size, {content.Expand()})
        .Bind(layout.Widgets.ProfilePanel);
}

}  // namespace tavo
