/*
 * Builds the lobby's character tab: gear buttons in two columns around the hero, and beside them a
 * sheet with the totals and the attribute steppers. Clicks go to ArenaUI, with a slot's code or an
 * attribute's number as the argument. The numbers start as empty labels inside holders that are
 * bound to the layout, through which they can be filled. SlotPlaceholder is shared with the panel
 * for changing gear.
 */
#include "scenes/arena/lobby/item_widgets.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kGearButtonSize = 50;
// Measured from centre to centre, so buttons of 50 have gaps of 10 between them.
constexpr float kGearButtonPitch = 60;
constexpr size_t kGearButtonsOnLeft = 5;

/// Two columns with the hero between them. The way to the appearance editor takes the tenth place.
Node InGearColumns(const Node& button, size_t place) {
    const float row = static_cast<float>(place % kGearButtonsOnLeft);
    // Counts rows upwards from the middle one. With five in a column the offsets are 120, 60, 0,
    // -60 and -120, so place 7 is row 2 of the right column, at height 0.
    const float fromMiddle = (kGearButtonsOnLeft - 1) / 2.0f - row;
    return button.At(
        place < kGearButtonsOnLeft ? ui::kMiddleLeft : ui::kMiddleRight, {0, fromMiddle * kGearButtonPitch});
}

Node GearButtons(ArenaUI& screen) {
    // The index i picks the placeholder and the position, while the click passes on the slot's
    // Code. The two need not be equal, so they must not be swapped.
    const Nodes buttons = Repeat(kGearSlots.size(), [&screen](size_t i) {
        const Node icon = ItemIcon(std::string(kGearSlots[i].Name), kGearButtonSize, SlotPlaceholder(i));
        return InGearColumns(icon.OnClick(screen, &ArenaUI::OnChangeGear, kGearSlots[i].Code), i);
    });
    const Node look = MenuButton("EditAppearance", "paint", "Look", Hue::Blue, kGearButtonSize)
                          .OnClick(screen, &ArenaUI::OnEditAppearance);
    // The appearance button takes the first place after the gear. A longer kGearSlots would push
    // it down, and beyond ten places the rows would start again from the top, over buttons already
    // there.
    return Group("GearButtons", buttons).Add({InGearColumns(look, kGearSlots.size())});
}

/// The steppers stand in the lower corners of their card; their touch areas lean into it, clear of the next card.
constexpr Vector2 kStepperTouchShift{3, 6};

// The name identifies the object and the title is what the player reads; they can differ, as with
// "Vitallity" and "Vitality". The handlers take the attribute as an int, hence the cast. The touch
// shift of {3, 6} suits the left corner, and multiplying it by {-1, 1} mirrors it to {-3, 6} for
// the right one.
Node AttributeStepper(ArenaUI& screen, KeshServer::CharacterAttributesEnum attribute, std::string name,
    std::string title, std::string icon) {
    const int attr = static_cast<int>(attribute);
    return Group(std::move(name),
        {
            Group("Value",
                {
                    Row("Title",
                        {Icon("Icon", std::move(icon), 16), Label("Name", std::move(title)).TextSize(13).OneLine()})
                        .Gap(3)
                        .At(ui::kTop, {0, -5}),
                    Label("Text", "", Style::Hud).TextSize(19).Centred().At(ui::kBottom, {0, 5}),
                }),
            IconButton("Decrease", "minus", Hue::Red, 30)
                .At(ui::kBottomLeft, {6, 3})
                .TouchShift(kStepperTouchShift)
                .OnClick(screen, &ArenaUI::DecreaseAttribute, attr),
            IconButton("Increase", "plus", Hue::Green, 30)
                .At(ui::kBottomRight, {-6, 3})
                .TouchShift(kStepperTouchShift * Vector2(-1, 1))
                .OnClick(screen, &ArenaUI::IncreaseAttribute, attr),
        })
        .On(Backing::Card);
}

// The steppers, Reset and Confirm each call their own method, so the points in hand are kept by
// the screen and not by these nodes. The labels for the points start empty.
Node Attributes(ArenaUI& screen) {
    using enum KeshServer::CharacterAttributesEnum;
    return Column("Attributes",
        {
            Row("Header",
                {
                    Label("Title", "Attributes", Style::Heading).TextSize(16).OneLine(),
                    Spacer(),
                    Label("AvailPoints", "", Style::Strong).TextSize(13).Tint(theme::kGreen).OneLine(),
                })
                .Gap(theme::kSmallGap),
            Cells("Points", {110, 54},
                {
                    AttributeStepper(screen, Strength, "Strength", "Strength", "gear/strength"),
                    AttributeStepper(screen, Intellect, "Intellect", "Intellect", "gear/intellect"),
                    AttributeStepper(screen, Dexterity, "Dexterity", "Dexterity", "gear/dexterity"),
                    AttributeStepper(screen, Vitality, "Vitallity", "Vitality", "gear/vitality"),
                },
                2)
                .Gap(theme::kSmallGap),
            Row("Footer",
                {
                    TextButton("Reset", "Reset", Hue::Wood)
                        .Height(42)
                        .Grow()
                        .OnClick(screen, &ArenaUI::ResetAttributePoints),
                    TextButton("Confirm", "Confirm")
                        .Height(42)
                        .Grow()
                        .OnClick(screen, &ArenaUI::ConfirmAttributeChange),
                })
                .Gap(theme::kSmallGap),
        })
        .Gap(theme::kSmallGap);
}

// The value's label takes its name from the row: "Health" holds "HealthValue". It grows and is
// aligned right, so the numbers end at the line's right edge however long the title is.
Node TotalLine(const std::string& name, std::string icon, std::string title) {
    return Row(name,
        {
            Icon("Icon", std::move(icon), 17),
            Label("Title", std::move(title), Style::Caption).TextSize(13).OneLine(),
            Label(name + "Value", "", Style::Strong).TextSize(14).OneLine().Align(ui::kMiddleRight).Grow(),
        })
        .Gap(3)
        .Grow();
}

Node Totals() {
    // A line with one total gives it the full width, and a line with two divides the width between
    // them.
    const auto line = [](Nodes totals) { return Row("Line", std::move(totals)).Gap(10).Grow(); };
    return Column("Totals",
        {
            line({TotalLine("Damage", "gear/damage", "Damage")}),
            line({TotalLine("AttackSpeed", "gear/attack_speed", "Attack speed")}),
            line({TotalLine("Health", "heart", "Health")}),
            line({TotalLine("Armor", "gear/armor", "Armor"), TotalLine("MagicRes", "gear/magic_resistance", "Resist")}),
            line({TotalLine("Strength", "gear/strength", "Strength"),
                TotalLine("Intellect", "gear/intellect", "Intellect")}),
            line({TotalLine("Dexterity", "gear/dexterity", "Dexterity"),
                TotalLine("Vitallity", "gear/vitality", "Vitality")}),
        })
        .Gap(0)
        .On(Backing::Parchment)
        .Pad(12, 9);
}

}  // namespace

std::string SlotPlaceholder(size_t slot) {
    // The order must match that of kGearSlots, because callers pass an index into that list: 0
    // gives "gear/slot_head" and 7 "gear/slot_main_hand". There are nine names, and at() throws
    // for an index beyond them, so a new slot needs a name here too.
    constexpr std::array kNames{
        "head", "back", "shoulders", "chest", "gloves", "pants", "shoes", "main_hand", "off_hand"};
    return fmt::format("gear/slot_{}", kNames.at(slot));
}

Node CharacterTab(ArenaUI& screen, ArenaLayoutMapper& layout) {
    // The gear area reaches from the left edge to twice kLobbyHeroAcross, which puts its middle at
    // kLobbyHeroAcross itself: at 0.3, for example, it would span 0 to 0.6. The insets are equal
    // on both sides so that this middle stays put and the two columns stand evenly about it.
    const ui::Insets aroundHero = ui::Insets::Symmetric(kLobbyTabMargins.Left - 2, 0);
    return Group("CharacterTab", {
                                     Group("CurrentGear", {GearButtons(screen)})
                                         .Fill(ui::kBottomLeft, {2 * kLobbyHeroAcross, 1}, aroundHero)
                                         .Bind(layout.CurrentGearHolder),
                                     BesideHero(Column("Sheet",
                                         {
                                             Totals().Grow().Bind(layout.CharTabTotalValuesHolder),
                                             Attributes(screen).Bind(layout.LAttributeHolder),
                                         })
                                             .Gap(6)
                                             .On(Backing::Wood)),
                                 });
}

}  // namespace tavo
