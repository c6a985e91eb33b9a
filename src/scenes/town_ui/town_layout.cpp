/*
 * Gives the town's panels their common frames: a dialog, a lower half, a parchment pop-up or a
 * question with two buttons. Most go through BesideCounters, which fits the dialog into the room
 * beside the counters and dims what lies behind it. The frames start hidden, and their close
 * buttons call ShowHideWindow through Switch.
 */
#include "scenes/town_ui/town_layout.h"

#include "town_ui/widgets/hud_cover.h"

namespace tavo {

using namespace kit;

namespace {

/// Marks a panel whose dialog, "`dialog`", dims the HUD's controls below it.
Node CoversHud(const Node& panel, std::string dialog = "PopUp") {
    // The dialog is found by its name among the panel's objects, so the frames here have to call
    // theirs "PopUp".
    return panel.With<HudCover>(
        [dialog = std::move(dialog)](HudCover& cover) { cover.Dialog = cover.Object().Find<ui::Rectangle>(dialog); });
}

}  // namespace

std::function<void()> TownLayout::Switch(GamePanel panel) const {
    // Holds the panel's value and not `this`: the layout is a temporary of AddTownInterface, and
    // the buttons outlive it.
    return WeakBind(Ui, [panel](UiManager& manager) { manager.ShowHideWindow(panel); });
}

Node TownLayout::BesideCounters(std::string name, const Node& dialog) const {
    // The negative insets undo the room for the dimming, which thus covers the whole screen. In
    // portrait the group ends 34 + 48 = 82 above the bottom, and the dimming reaches those 82 back
    // down.
    const ui::Insets room = RoomBesideCounters(Landscape);
    return CoversHud(
        Group(std::move(name), {Modal("Dim").Fill({-room.Left, -room.Top, -room.Right, -room.Bottom}), dialog})
            .Fill(room));
}

Node TownLayout::MainPanel(std::string name, GamePanel panel, std::string title, Vector2 size, Nodes children) const {
    children.push_back(CloseButton().OnClick(Switch(panel)));
    return BesideCounters(std::move(name), Dialog("PopUp", std::move(title), size, std::move(children))).Hidden();
}

Node TownLayout::LowerPanel(std::string name, GamePanel panel, std::string title, Vector2 size, Nodes children) const {
    if (Landscape) return MainPanel(std::move(name), panel, std::move(title), size, std::move(children));
    // The panel goes from the counters to 22 above the middle: on a screen 800 high, from 34 to
    // 422. Its content stays clear of the gains at the bottom.
    const Node content =
        Column("Content", std::move(children)).Fill({theme::kGap, theme::kGap, theme::kGap, theme::kGap + kGainsRoom});
    return Group(std::move(name), {Art("PopUp", "skin/lower_panel").Add({content})})
        .Fill(ui::kBottomLeft, ui::kMiddleRight, {.Top = -kLowerPanelRise, .Bottom = kCountersHeight})
        .Hidden();
}

Node TownLayout::PopUp(std::string name, GamePanel panel, std::string title, Vector2 size, Nodes children) const {
    children.push_back(CloseButton().OnClick(Switch(panel)));
    return BesideCounters(std::move(name), ParchmentDialog("PopUp", std::move(title), size, std::move(children)))
        .Hidden();
}

Node TownLayout::Question(
    std::string name, GamePanel panel, std::string title, Nodes children, const Node& left, const Node& right) const {
    constexpr Vector2 kSize{340, 0};
    // An empty line that makes the fitted dialog tall enough for the buttons, which are anchored
    // to the bottom and lie over it.
    children.push_back(Group("Foot").Height(theme::kTouch));
    children.push_back(left.Fill(ui::kBottomLeft, ui::kBottom, {.Right = theme::kSmallGap}));
    children.push_back(right.Fill(ui::kBottom, ui::kBottomRight, {.Left = theme::kSmallGap}));
    // PopUp adds a close button itself, so this has to return before the one below is added.
    if (!Landscape) return PopUp(std::move(name), panel, std::move(title), kSize, std::move(children));
    // In landscape a question opens over a panel whose title is at the top of the screen. Centred on the screen, the
    // tallest one's own title, which stands out above it, would lie on that title; centred lower, it stands clear.
    constexpr ui::Insets kBelowPanelTitles{.Top = 44};
    children.push_back(CloseButton().OnClick(Switch(panel)));
    return CoversHud(Group(std::move(name), {Modal("Dim").Fill({0, -kBelowPanelTitles.Top, 0, 0}),
                                                ParchmentDialog("PopUp", std::move(title), kSize, std::move(children))})
                         .Fill(kBelowPanelTitles))
        .Hidden();
}

}  // namespace tavo
