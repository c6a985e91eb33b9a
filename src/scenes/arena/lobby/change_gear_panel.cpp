/*
 * Builds the panel in which the player changes the gear of one slot. A card shows what is worn
 * now, and below it a list takes ItemRow as the pattern for each piece on offer. Labels are
 * created empty here and have names by which they can be found and filled. Building the panel also
 * sets the placeholder sprites on the screen object.
 */
#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "scenes/arena/lobby/item_widgets.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kChangeGearWidth = 410;
constexpr float kEquipWidth = 72;
constexpr float kDeleteSize = 36;
// The ring is 12 wider than the button, so it stands out by 6 on each side and stays visible
// around it.
constexpr float kHoldRingSize = 48;
/// Below the button, as far as takes the hint's top clear of the ring.
constexpr float kHintDrop = 21;
// The delete button takes 36 at the top, which leaves 22 below it: just enough for the hint's drop
// of 21.
constexpr float kItemTopHeight = 58;

Node DeleteButton() {
    // The callback receives the LongPressButton that owns these nodes, so that the ring's image
    // can be bound to its FillImage. The ring starts at a fill of 0, which shows nothing until the
    // amount is raised.
    return Owned<LongPressButton>("Delete", [](LongPressButton& button) {
        const auto sweep = [](ui::Image& ring) {
            ring.Fill = ui::FillFrom::Clockwise;
            ring.FillAmount = 0;
        };
        // The ring shows around the finger, and the hint below the ring.
        return IconButton("", "trash", Hue::Red, kDeleteSize)
            .With<ui::Button>([](ui::Button& face) { face.PressedShade = kWhite; })
            .Silent()
            .Add({
                Label("Hint", "Hold", Style::HudSmall).Centred().At(ui::kBottom, {0, -kHintDrop}),
                Icon("Progress", "arena/hold_ring", kHoldRingSize)
                    .At(ui::kCentre)
                    .With<ui::Image>(sweep)
                    .Bind(button.FillImage),
            });
    });
}

Node RowValues() {
    // Each column grows to take a share of the row's width, and the first gets a weight of 1.55,
    // as it holds the longer captions.
    const auto column = [](Nodes values) { return Column("Column", std::move(values)).Gap(1).Grow(); };
    const Node main = column(
        {ItemValue("Armor", "gear/armor", "Armor"), ItemValue("MagicResistance", "gear/magic_resistance", "Resist"),
            ItemValue("Damage", "gear/damage", "Damage"), ItemValue("AttackSpeed", "gear/attack_speed", "Speed")});
    const Node second =
        column({ItemValue("Strength", "gear/strength", "Str"), ItemValue("Dexterity", "gear/dexterity", "Dex")});
    const Node third =
        column({ItemValue("Intellect", "gear/intellect", "Int"), ItemValue("Vitality", "gear/vitality", "Vit")});
    return Row("Values", {main.Grow(1.55f), second, third}).Gap(2);
}

Node ItemRow() {
    // The label's name is derived from the row's: "ArmorGrade" holds "ArmorGradeVal". Renaming one
    // renames the other.
    const auto kind = [](const std::string& name) {
        return Row(name, {Label(name + "Val", "", Style::Caption).OneLine()});
    };
    const Node title = Column("Title",
        {
            Label("ItemName", "", Style::Heading).TextSize(16).OneLine(),
            Row("Kind", {kind("ArmorGrade"), kind("WeaponType"), kind("Range")}),
        })
                           .Gap(0);
    // The badge and the Equip button have the same width, so showing one in place of the other
    // does not move the title. Both are in every row as it is built.
    const Node badge = Label("Equiped", "Equipped", Style::Strong).TextSize(13).Tint(theme::kGreen).OneLine().Centred();
    // The delete button stands at the top of a row as high as lets its hint hang below it.
    const Node top = Row("Top",
        {
            ItemIcon("ArenaItemIcon", 46),
            title.Grow(),
            Group("Deleting", {DeleteButton().At(ui::kTop)}).Size(kDeleteSize, kItemTopHeight),
            TextButton("Equip", "Equip").Size(kEquipWidth, 42),
            badge.Width(kEquipWidth),
        })
                         .Height(kItemTopHeight);
    return Column("Item", {top, RowValues()}).Gap(2).On(Backing::Card);
}

Node EquippedCard() {
    const auto line = [](Nodes values) { return Row("Line", std::move(values)).Gap(10); };
    // The icon begins at 10 and is 58 wide, so it ends at 68, and an inset of 74 leaves a gap of 6
    // before the text. If the icon's size changes, this number has to follow.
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
    // Uses the same indices and sprite names as the gear buttons of the character tab, so a slot
    // looks the same when empty in both. ItemPlaceHolders needs room for every entry of
    // kGearSlots.
    for (size_t i = 0; i < kGearSlots.size(); ++i) screen.ItemPlaceHolders[i] = ui::FindSprite(SlotPlaceholder(i));
    // The holder keeps a fixed width and docks at the right edge. The header's right padding of 36
    // keeps the inventory count clear of the close button, which stands 4 outside the corner. That
    // button calls ConfirmCurrentGear, so closing the panel is also what confirms the choice.
    return Group("ChangeGear")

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
                        "Items", ItemRow(), "Nothing fits this slot yet. Visit the forge!")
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
