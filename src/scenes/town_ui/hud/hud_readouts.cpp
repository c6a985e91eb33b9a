/*
 * Builds the parts of the HUD that show values: the player's badge, the stores with their
 * hourglass, the counters, the floating gains and the error toast. Each function lays out its
 * nodes with placeholder or empty contents and binds the changing parts to references, mostly in
 * layout.Widgets, through which the values are written later. Landscape and portrait differ in
 * placement, while the readouts themselves stay the same. All but AddCurrencyAnimations return
 * their node to the caller; that one fills in the animation manager and adds its own screen to the
 * town.
 */
#include "scenes/town_ui/hud/hud.h"
#include "scenes/town_ui/town_widgets.h"
#include "town_ui/currency/ui_animation_manager.h"

namespace tavo {
namespace {

using namespace kit;

// Also fixes where the resource row starts in portrait, so a change here moves both.
constexpr float kPortraitSide = 56;
constexpr float kBarHeight = 24;

struct StoreLook {
    const char* Name;
    const char* Icon;
    Color Fill;
};

// The index is the resource number that StoreBar takes, and ResourceBars pairs the same number
// with ResAmounts. Reordering the rows would put the wrong name, icon and colour on an amount.
constexpr std::array<StoreLook, KeshServer::kResourceCount> kStoreLooks{{
    {"Wood", "wood", Color::Hex(0xE0913F)},
    {"Stone", "stone", Color::Hex(0x9DB2C6)},
    {"Ore", "ore", Color::Hex(0xF0643C)},
}};

/// A readout opens nothing, but a touch anywhere on it, the icon that stands out of it included, stays with the HUD
/// rather than reaching the town behind.
Node HoldsTouches(const Node& readout) {
    // The image is there for its area alone: a clear colour draws nothing but still catches the
    // touch.
    return readout.With<ui::Image>([](ui::Image& area) { area.SetColor(kClear); });
}

/// A capsule with its icon standing out over the left end.
Node Counter(std::string name, std::string icon, float weight, Ref<ui::Text>& value) {
    // The pill starts 8 dp in, which is how far the icon stands out of it. The value starts at 29
    // dp, at the right end of the 30 dp icon, so its text is centred in the room that remains.
    return HoldsTouches(Group(std::move(name),
        {
            Art("Pill", "skin/pill").Fill({8, 2, 0, 2}),
            Icon("Icon", std::move(icon), 30).At(ui::kMiddleLeft),
            Label("Value", "0", Style::Strong).OneLine().Centred().Fill({29, 0, 7, 0}).Bind(value),
        })
            .Height(30)
            .Grow(weight));
}

/// The bright picture rises over a dark one as the tick runs.
Node HourglassDial(Ref<ui::Image>& sand) {
    // Both pictures have the same inset of 6 dp and so coincide exactly; otherwise the rising one
    // would show a double edge.
    const Node glass = Icon("Glass", "hourglass").Fill(6);
    return Art("Hourglass", "skin/round_blue")
        .Size(36)
        .Add({glass.Tint(Color::Hex(0xFFFFFF, 0.4f)),
            Icon("Sand", "hourglass").Fill(6).Bind(sand).With<ui::Image>([](ui::Image& image) {
                // At 0 only the faint picture is seen; at 0.25 the lowest quarter of the bright
                // one covers it.
                image.Fill = ui::FillFrom::Bottom;
                image.FillAmount = 0;
            })});
}

}  // namespace

Node StoreBar(size_t resource, Ref<ui::Image>& fill, Ref<ui::Text>& amount) {
    // A resource number past the table throws here instead of reading beyond it.
    const auto& [name, icon, color] = kStoreLooks.at(resource);
    // Of the 80 by 24 dp, the bar keeps 58.5 by 17: it starts at 18 dp, partly under the icon, and
    // leaves a rim of 3.5 dp on the other sides. The text is inset further on the left, away from
    // the icon.
    return HoldsTouches(Group(name,
        {
            Art("Rim", "skin/pill").Fill({10, 0, 0, 0}),
            ProgressBar("Bar", color)
                .Fill({18, 3.5f, 3.5f, 3.5f})
                .Inside("Text", Edit().Fill({4, 0, 2, 0}))
                .Bind(fill, "Fill")
                .Bind(amount, "Text"),
            Icon("Icon", icon, 24).At(ui::kMiddleLeft),
        })
            .Size(80, 24));
}

Node PlayerBadge(const TownLayout& layout) {
    // The badge's face is a disc of 24 dp; a line of digits as wide as this leaves it keeps inside it.
    constexpr float kLevelFaceInset = 5.5f;
    IngameUiLayout& widgets = layout.Widgets;
    const Node profile = AvatarFrame("Profile")
                             .Size(kPortraitSide)
                             .At(ui::kTopLeft)
                             .Bind(widgets.TopProfileImage, "Mask/AvatarImage")
                             .OnClick(layout.Switch(GamePanel::ProfilePanel))
                             .Silent();
    const Node bar = ProgressBar("Bar", theme::kBlue)
                         .Fill({10, 3.5f, 14, 3.5f})
                         .Inside("Text", Edit().Fill({3, 0, 3, 0}))
                         .Bind(widgets.XPFillBar, "Fill")
                         .Bind(widgets.XPProgressText, "Text");
    const Node next = Art("Next", "skin/round_wood")
                          .Size(24)
                          .At(ui::kMiddleRight, {6, 0})
                          .Add({Label("Text", "", Style::HudSmall).OneLine().Centred().Bind(widgets.NextLevel)});
    // Starts at 66 dp and is 100 wide; the next level's disc stands out 6 dp more, which gives the
    // 172 dp of the whole badge.
    const Node experience =
        Group("Experience", {Art("Rim", "skin/pill"), bar, next}).Size(100, kBarHeight).At(ui::kTopLeft, {66, -3});
    // It lies a little over the portrait. A tap there opens the profile; beyond the portrait, the level keeps it.
    constexpr float kOverPortrait = 8;
    // The disc spans 48 to 80 dp. The margin of -4 trims its touch area on both sides to 52 to 76,
    // and the shift of 4 moves that to 56 to 80, so it begins exactly where the portrait ends.
    const Node level = Art("Level", "skin/round_blue")
                           .Size(32)
                           .At(ui::kTopLeft, {kPortraitSide - kOverPortrait, 1})
                           .With<ui::Image>([](ui::Image& disc) { disc.TouchMargin.x = -kOverPortrait / 2; })
                           .TouchShift({kOverPortrait / 2, 0})
                           .Add({Label("Text", "", Style::Hud)
                                   .OneLine()
                                   .Centred()
                                   .Fill(ui::Insets::Symmetric(kLevelFaceInset, 0))
                                   .Bind(widgets.CurrentLevel)});
    // The level comes last because it overlaps both the portrait and the start of the experience
    // bar.
    return Group("Player", {experience, profile, level})
        .Size(172, kPortraitSide)
        .At(ui::kTopLeft, {theme::kSafeMargin, -theme::kSafeMargin + 2});
}

Node ResourceBars(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Nodes bars{
        StoreBar(0, widgets.ResAImage, widgets.ResAmounts[0]),
        StoreBar(1, widgets.ResBImage, widgets.ResAmounts[1]),
        StoreBar(2, widgets.ResCImage, widgets.ResAmounts[2]),
    };
    // Made once and placed by either branch: in landscape it is simply the fourth item of the
    // column.
    const Node hourglass = HourglassDial(widgets.Hourglass);
    if (layout.Landscape) {
        return Column("Resources", bars)
            .Add({hourglass})
            .Gap(2)
            .Align(ui::kTopLeft)
            .At(ui::kTopLeft, {theme::kSafeMargin, -68});
    }
    // The row begins 16 dp right of the portrait. The hourglass is lifted 38 dp above the row's
    // right end; being 36 dp high, it clears the bars by 2 dp.
    return Row("Resources", bars)
        .Add({hourglass.At(ui::kTopRight, {0, 38})})
        .Gap(6)
        .At(ui::kTopLeft, {kPortraitSide + 16, -42});
}

Node Counters(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    // The weights share out the spare width: they add up to 4.4, so the coins get 1.35 of that,
    // about 31%.
    const Node row = Row("Counters",
        {
            Counter("Coins", "coins", 1.35f, widgets.MoneyText),
            Counter("Diamonds", "diamonds", 1.05f, widgets.GemText),
            Counter("Dirov", "dirov", 1.05f, widgets.DirovCrystalsText),
            Counter("Population", "population", 0.95f, widgets.PopulationText),
        })
                         .Gap(theme::kSmallGap)
                         .Height(TownLayout::kCountersHeight)
                         .Bind(widgets.Counters);
    if (layout.Landscape) return row.Width(342).At(ui::kTopRight, {-theme::kSafeMargin, -2});
    // As a docked strip the row needs a background of its own and padding at both ends.
    return row.Tint(Color::Hex(0x24160B)).Pad(theme::kSafeMargin, 0).Dock(ui::kBottom);
}

void AddCurrencyAnimations(const TownScene& town) {
    auto& animations = town.Manager<UiAnimationManager>();
    animations.LayoutMapper = town.Manager<IngameUiLayoutMapper>();
    animations.FloatingTextTemplate =
        Label("Gain", "", Style::Hud).TextSize(18).Tint(theme::kGold).Centred().Size(160, 28).Template();
    // A separate screen one step above the HUD, so that the gains pass over the counters they rise
    // from.
    Screenful("Gains", kHudOrder + 1).Bind(animations.AnimationCanvas).ApplyTo(town.Root.AddObject("Gains"));
}

Node Toast(const TownLayout& layout) {
    const Node text = Label("Text", "", Style::Hud).Grow().Bind(layout.Widgets.ErrorText);
    // Present from the start but at zero opacity, so showing it is a matter of fading it in.
    // Untouchable keeps the unseen plate from swallowing taps meant for what lies beneath. Its
    // order is relative to the HUD's.
    return Row("Toast", {Icon("Icon", "warning"), text})
        .With<ui::Image>([](ui::Image& plate) { plate.SetSprite("skin/button_red"); })
        .Pad({14, 10, 14, 14})
        .Width(330)
        .At(ui::kTop, {0, layout.Landscape ? -72 : -116})
        .Order(kToastOrder - kHudOrder)
        .Fade(0)
        .Untouchable()
        .Bind(layout.Widgets.ErrorHolder);
}

}  // namespace tavo
