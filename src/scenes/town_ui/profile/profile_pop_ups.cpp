#include "scenes/town_ui/profile/profile_panels.h"
#include "scenes/town_ui/town_widgets.h"
#include "town_ui/profile/user_avatar_grid_adapter.h"
#include "town_ui/widgets/loading_rotator.h"

namespace tavo {
namespace {

using namespace kit;

Node AvatarCell(float side) {
    constexpr float kDegreesPerSecond = -240;
    const Node spinner = Icon("LoadingIndicator", "spinner", 36).With<LoadingRotator>([](LoadingRotator& rotator) {
        rotator.speed = kDegreesPerSecond;
    });
    const Node price =
        Group("PriceHolder", {Label("PriceText", "", Style::Hud).TextSize(14).OneLine().Centred().Fill()})
            .On(Backing::Pill)
            .Size(58, 24)
            .At(ui::kBottom)
            .Untouchable();
    const Node frame = AvatarFrame("BackgroundImage", "Image").Add({spinner}).Size(side).At(ui::kTop).Tappable();
    return Group("Avatar", {frame, price}).Height(side + 6);
}

Node CancelAnswer(const TownLayout& layout, GamePanel panel) {
    return TextButton("Cancel", "Cancel", Hue::Wood).OnClick(layout.Switch(panel));
}

}  // namespace

Node AvatarSelectionPopUp(const TownLayout& layout) {
    // Three lines of avatars show whole in landscape and four in portrait.
    const float side = layout.Landscape ? 80 : 96;
    const Node grid = GridOf<UserAvatarGridAdapter>("Avatars", AvatarCell(side), side, "No avatars are on offer.")
                          .Bind(layout.Widgets.AvatarAdapter);
    // It opens over the profile, narrower on its side and shorter upright by enough to keep the two close buttons well
    // apart.
    const Vector2 size = layout.Landscape ? Vector2(410, 374) : Vector2(376, 482);
    return layout.PopUp("AvatarSelection", GamePanel::AvatarSelectionPanel, "Choose an avatar", size, {grid})
        .Bind(layout.Widgets.AvatarSelection);
}

Node AvatarConfirmationPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Nodes content{
        AvatarFrame("Avatar").Size(116).Bind(widgets.AvatarConfirmationImage, "Mask/AvatarImage"),
        Label("Question", "", Style::Strong).TextSize(18).Centred().Bind(widgets.AvatarConfirmationText),
    };
    const Node cancel = CancelAnswer(layout, GamePanel::BuyAvatarPanel);
    const Node buy = TextButton("Buy", "Buy", Hue::Gold, "diamonds").OnClick(layout.Ui, &UiManager::OnAvatarConfirmBuy);
    return layout.Question("AvatarConfirmation", GamePanel::BuyAvatarPanel, "New avatar", content, cancel, buy)
        .Bind(widgets.AvatarConfirmation);
}

Node ChangeNamePopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Nodes content{
        Label("Question", "How shall the island know you?", Style::Strong).TextSize(16).Centred(),
        InputBox("NameInput", "Your name")
            .OnChange<ui::TextInput>(layout.Ui, &UiManager::OnNameValidate)
            .Bind(widgets.ChangeNameInput),
        Label("Rule", "4 to 16 letters or digits", Style::Caption).TextSize(13).Centred(),
    };
    const Node cancel = CancelAnswer(layout, GamePanel::ChangeNamePanel);
    const Node save = TextButton("Save", "Save", Hue::Green, "check")
                          .OnClick(layout.Ui, &UiManager::OnSaveName)
                          .Disabled()
                          .Bind(widgets.ChangeNameConfirmButton);
    return layout.Question("ChangeName", GamePanel::ChangeNamePanel, "Change name", content, cancel, save)
        .Bind(widgets.ChangeNamePanel);
}

}  // namespace tavo
