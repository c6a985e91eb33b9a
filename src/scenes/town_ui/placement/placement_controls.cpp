#include "scenes/town_ui/placement/placement_controls.h"

#include "town_ui/placement/dirov_indicator.h"
#include "town_ui/widgets/press_area.h"

namespace tavo {
namespace {

using namespace kit;

Node MoveHandle() {
    const auto flinch = [](PressArea& handle) {
        handle.Face = handle.Object().Get<ui::Image>();
        handle.PressDepth = 4;
    };
    return Art("Move", "skin/round_gold")
        .Size(56)
        .Add({Icon("Icon", "move").Fill({0.19f, 0.22f}, {0.81f, 0.84f})})
        .With<PressArea>(flinch);
}

/// The building puts the two panels under itself and at its side, clear of itself and of the HUD.
Node PlacementControls() {
    return Screenful("BuildingPlacementUI", kMapControlsOrder,
        {
            Row("Placement", {IconButton("RotateLeft", "rotate_left", Hue::Blue, 44).Silent(), MoveHandle(),
                                 IconButton("RotateRight", "rotate", Hue::Blue, 44).Silent()})
                .Gap(theme::kSmallGap)
                .At(ui::kBottomLeft)
                .Pivot({0.5f, 1.0f}),
            Column("ConfirmationPanel",
                {IconButton("Build", "check", Hue::Green, 52).Silent(), IconButton("Cancel", "close", Hue::Red, 44)})
                .Gap(theme::kSmallGap)
                .At(ui::kBottomLeft)
                .Pivot({-1.0f, 0.0f}),
        });
}

Node CrystalButton() {
    return Owned<DirovIndicator>("DirovIndicator", [](DirovIndicator& indicator) {
        indicator.BaseScale = 30;
        indicator.MinScale = 1;
        indicator.MaxScale = 1.35f;
        indicator.Correction = {0, 2.2f, 0};
        const Node pin = Art("Gather", "skin/pin")
                             .Add({Icon("Icon", "dirov", 30).At(ui::kTop, {0, -8})})
                             .OnClick(indicator, &DirovIndicator::OnIndicatorClicked);
        const Node panel = Group("MainPanel", {pin}).Size(48, 58).At(ui::kBottomLeft).Pivot(ui::kBottom);
        return Screenful("", kWorldWidgetsOrder, {panel.Hidden().Bind(indicator.MainPanel)});
    });
}

}  // namespace

void AddPlacementControls(const TownScene& town) {
    auto& manager = town.Manager<UiManager>();
    manager.DirovIndicatorPrefab = CrystalButton().Template();
    PlacementControls().Hidden().Bind(manager.BuildingPlacementUI).ApplyTo(town.Root.AddObject("BuildingPlacementUI"));
}

}  // namespace tavo
