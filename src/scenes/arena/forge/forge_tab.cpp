/*
 * Puts the forge together around its manager, which is created with the tab's root and passed by
 * reference to every part. The manager first gets its hint template and the catalogues of gear;
 * then the choices, the anvil with its button and the result panel are laid out, and each binds
 * its widgets to the manager. The choices stand before the anvil because the anvil's workpiece
 * listens to one of their drop-downs.
 */
#include "scenes/arena/forge/forge_tab.h"

#include "scenes/arena/flourish/sparks.h"
#include "scenes/arena/forge/forge_choices.h"
#include "scenes/arena/forge/forge_result_panel.h"
#include "scenes/arena/hero/wardrobe.h"
#include "scenes/kit/kit.h"
#include "scenes/town_ui/tutorial/hint_bubble.h"
#include "scenes/town_ui/workshop/item_cell.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kForgeChoicesWeight = 0.8f;  ///< Beside the anvil's 1.
constexpr int kMaterialCells = 4;
constexpr float kWorkpieceSide = 112;

// Each catalogue is found by its slot's index in HeroCatalogues, so the order of these lines
// doesn't matter, but SlotIndex and the list must agree.
void GiveCatalogues(EquipmentForgeUIManager& forge) {
    const auto of = [](ItemType slot) { return HeroCatalogues()[SlotIndex(slot)]; };
    forge.HelmetSO = of(ItemType::Head);
    forge.ShoulderSO = of(ItemType::Shoulder);
    forge.ChestSO = of(ItemType::Torso);
    forge.PantsSO = of(ItemType::Pants);
    forge.GlovesSO = of(ItemType::Glove);
    forge.ShoesSO = of(ItemType::Shoe);
    forge.BackSO = of(ItemType::Cloak);
    forge.WeaponSO = of(ItemType::Weapon);
}

/// The chosen schematic's picture, which hovers over the anvil.
Node Workpiece(EquipmentForgeUIManager& forge) {
    const auto hover = [&forge](SceneObject& holder) {
        constexpr float kRise = 6;
        constexpr float kSeconds = 1.4f;
        // The height is an offset from the anchor that At sets below, so 0 is the resting place
        // and not the bottom of the anvil.
        const auto lift = [](ui::Rectangle& area, float height) { area.SetAnchoredPosition({0, height}); };
        Tween::Value(0.0f, kRise, kSeconds, WeakBind(ui::Rectangle::Of(holder), lift))
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo)
            .BindTo(holder);
        // Uses ItemDropdown directly, so the schematic drop-down has to be bound before this runs.
        // ForgeTab keeps ForgeChoices ahead of the anvil for that reason.
        forge.ItemDropdown->OnValueChanged.Add(holder, [](SceneObject& shown, int) { PopIn(shown, 0.6f, 0.3f); });
    };
    // Starts hidden and without a picture, so an empty anvil shows nothing until the manager fills
    // it in.
    const Node picture = Icon("MainItem", "", kWorkpieceSide).Hidden().Bind(forge.MainItemSelect);
    return Group("Workpiece", {picture}).Size(kWorkpieceSide).At({0.5f, 0.63f}).Pivot(ui::kCentre).Do(hover);
}

Node Anvil(EquipmentForgeUIManager& forge) {
    // The cells are bound to RequiredMaterials from left to right and start hidden. A recipe with
    // more than four materials would need more cells here.
    const Nodes cells =
        Repeat(kMaterialCells, [&forge](int) { return ItemCell().Width(56).Hidden().Bind(forge.RequiredMaterials); });
    return Group("Anvil",
        {
            Art("Smithy", "forge/smithy").Fill(3).With<ui::Image>([](ui::Image& image) {
                // Scales the picture until it covers the whole area and crops what sticks out, so
                // it keeps its proportions at any size of the anvil.
                image.Fit = ui::ImageFit::Cover;
            }),
            Node("Embers").Fill({0.2f, 0.25f}, {0.8f, 0.97f}).With<RisingEmbers>().Tint(theme::kGold),
            Art("Frame", "skin/slot_frame").Tint(theme::kTrim).Untouchable(),
            Workpiece(forge),
            Label("Description", "", Style::Title).OneLine().Centred().Dock(ui::kTop, 8).Bind(forge.ItemDescription),
            Row("Materials", cells).Gap(0).At(ui::kBottom, {0, 8}),
        });
}

}  // namespace

Node ForgeTab() {
    return Owned<EquipmentForgeUIManager>("Forge", [](EquipmentForgeUIManager& forge) {
        forge.PopUpPrefab = HintBubbleTemplate();
        GiveCatalogues(forge);
        const Node button = TextButton("ForgeButton", "Forge", Hue::Gold, "forge")
                                .Width(200)
                                .OnClick(forge, &EquipmentForgeUIManager::Forge)
                                .Bind(forge.ForgeButton);
        return Row("",
            {
                ForgeChoices(forge).Expand(kForgeChoicesWeight),
                Column("Work", {Anvil(forge).Grow(), button}).Gap(6).Expand(),
                ForgeResultPanel(forge),
            })
            .On(Backing::Wood)
            .Pad(12);
    });
}

}  // namespace tavo
