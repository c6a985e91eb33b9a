#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "scenes/arena/lobby/item_widgets.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/kit.h"
#include "scenes/town_ui/town_layout.h"

namespace tavo {
namespace {

using namespace kit;

/// Over the town's counters, whose room it needs.
constexpr int kChangeGearOrder = kHudOrder + 10;
constexpr float kChangeGearWidth = 440;

Node DeleteButton() {
    return Owned<LongPressButton>("Delete", [](LongPressButton& button) {
        const auto sweep = [](ui::Image& ring) {
            ring.Fill = ui::FillFrom::Clockwise;
            ring.FillAmount = 0;
        };
        // The ring is wide enough to show around the finger.
        return IconButton("", "trash", Hue::Red, 32)
            .Silent()
            .Add({
                Label("Hint", "Hold", Style::HudSmall).Centred().At(ui::kBottom, {0, -12}),
                Icon("Progress", "arena/hold_ring", 60).At(ui::kCentre).With<ui::Image>(sweep).Bind(button.FillImage),
            });
    });
}

Node ItemRow() {
    const auto column = [](Nodes values) { return Column("Values", std::move(values)).Gap(1); };
    const auto kind = [](const std::string& name) {
        return Row(name, {Label(name + "Val", "", Style::Caption).OneLine()});
    };
    return Row("Item",
        {
            ItemIcon("ArenaItemIcon", 54),
            Column("Details",
                {
                    Label("ItemName", "", Style::Heading).TextSize(15).OneLine(),
                    Row("Kind", {kind("ArmorGrade"), kind("WeaponType"), kind("Range")}),
                    Row("Values",
                        {
                            column({ItemValue("Armor", "gear/armor", ""),
                                       ItemValue("MagicResistance", "gear/magic_resistance", ""),
                                       ItemValue("Damage", "gear/damage", ""),
                                       ItemValue("AttackSpeed", "gear/attack_speed", "")})
                                .Grow(3),
                            column({ItemValue("Strength", "gear/strength", ""),
                                       ItemValue("Dexterity", "gear/dexterity", "")})
                                .Grow(2),
                            column({ItemValue("Intellect", "gear/intellect", ""),
                                       ItemValue("Vitality", "gear/vitality", "")})
                                .Grow(2),
                        })
                        .Gap(2),
                })
                .Gap(0)
                .Grow(),
            Group("Discard", {DeleteButton()}).Size(36, theme::kTouch),
            TextButton("Equip", "Equip").Width(68),
            Label("Equiped", "Equipped", Style::Strong).TextSize(14).Tint(theme::kGreen).Centred().Width(68),
        })
        .Gap(6)
        .On(Backing::Card);
}

Node EquippedCard() {
    const auto line = [](Nodes values) { return Row("Line", std::move(values)).Gap(10); };
    const ui::Insets besideIcon{74, 9, 10, 9};
    return Group("CurrentlyEquiped",
        {
            ItemIcon("ArenaItemIcon", 58).At(ui::kMiddleLeft, {10, 0}),
            Label("ItemName", "", Style::Heading)
                .TextSize(16)
                .OneLine()
                .Height(20)
                .Fill(ui::kTopLeft, ui::kTopRight, besideIcon)
                .Pivot({0.5f, 1.4f}),
            Column("Panel",
                {
                    line({ItemValue("Armor", "gear/armor", "Armor"),
                        ItemValue("MagicResistance", "gear/magic_resistance", "Resist"),
                        ItemValue("ArmorGrade", "", "Grade"), ItemValue("Damage", "gear/damage", "Damage"),
                        ItemValue("AttackSpeed", "gear/attack_speed", "Speed"), ItemValue("Range", "", "Range")}),
                    line(
                        {ItemValue("Strength", "gear/strength", "Str"), ItemValue("Intellect", "gear/intellect", "Int"),
                            ItemValue("Dexterity", "gear/dexterity", "Dex"),
                            ItemValue("Vitality", "gear/vitality", "Vit")}),
                })
                .Gap(2)
                .Align(ui::kBottomLeft)
                .Fill(besideIcon),
        })
        .Height(76)
        .On(Backing::Parchment);
}

}  // namespace

Node ChangeGearPanel(ArenaUI& screen, ArenaLayoutMapper& layout) {
    for (size_t i = 0; i < kGearSlots.size(); ++i) screen.ItemPlaceHolders[i] = ui::FindSprite(SlotPlaceholder(i));
    return Art("ChangeGear")
        .Tint(kClear)
        .Order(kChangeGearOrder)
        .Add({
            Column("Holder",
                {
                    Row("Header",
                        {
                            Label("Title", "Equipment", Style::Heading).Grow(),
                            Label("InventoryLimits", "", Style::Strong)
                                .TextSize(14)
                                .OneLine()
                                .Bind(layout.InventoryLimits),
                        })
                        .Pad({4, 0, 36, 0}),
                    EquippedCard(),
                    ListOf<ArenaEquipmentListAdapter>(
                        "Items", ItemRow(), "Nothing fits this slot yet. Forge something in the Gear tab.")
                        .On(Backing::Inset)
                        .Bind(layout.ArenaItemsList),
                    CloseButton().At(ui::kTopRight, {4, 4}).OnClick(screen, &ArenaUI::ConfirmCurrentGear),
                })
                .Gap(theme::kSmallGap)
                .On(Backing::Wood)
                .Width(kChangeGearWidth)
                .Dock(ui::kMiddleRight, theme::kSafeMargin),
        });
}

}  // namespace tavo
