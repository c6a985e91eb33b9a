/*
 * Builds the battle tab: a drop-down for each of two teammates and the button that starts the
 * fight. Each choice is assembled as a row, whose drop-down is then filled and rewired by a
 * callback, and is bound to the layout so that the selection can be read from there.
 */
#include "arena/hub/common/record_names.h"
#include "scenes/arena/lobby/class_icons.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

/// The chosen class's emblem stands large beside the drop-down instead of inside it.
Node TeammateChoice(std::string name, std::string title, Ref<ui::Dropdown>& field) {
    // Finds its parts by the names given in the row below, so "Choice/Class" and "Emblem" must
    // change in both places. Random is option 0, which puts each class one place after its index
    // in kHeroClasses.
    const auto offerClasses = [](SceneObject& row) {
        auto& dropdown = *row.Find<ui::Dropdown>("Choice/Class");
        dropdown.AddOption({"Random", ui::FindSprite("arena/any_class")});
        for (const auto heroClass : kHeroClasses) dropdown.AddOption({NameOf(heroClass), ClassIcon(heroClass)});
        // The built-in caption image must be hidden before the pointer is replaced; the other way
        // round, the emblem would be hidden instead.
        dropdown.CaptionImage->Object().SetActive(false);
        dropdown.CaptionImage = row.Find<ui::Image>("Emblem");
    };
    return Row(std::move(name),
        {
            Icon("Emblem", "", 64),
            Column("Choice",
                {Label("Title", std::move(title), Style::Caption).TextSize(13), DropdownBox("Class").Bind(field)})
                .Gap(2)
                .Grow(),
        })
        .On(Backing::Card)
        .Do(offerClasses);
}

}  // namespace

Node BattleTab(ArenaUI& screen, ArenaLayoutMapper& layout) {
    const Node fight =
        TextButton("Fight", "Fight!", Hue::Red, "arena")
            .Height(62)
            .TextSize(26)
            .Inside("Icon", Edit().With<ui::Rectangle>([](ui::Rectangle& area) { area.SetSize(Vector2(38)); }));
    return BesideHero(
        Group("BattleTab", {
                               Dialog("Team", "Arena", {330, 0},
                                   {
                                       Label("Hint", "Choose your two allies.", Style::Body).OneLine().Centred(),
                                       TeammateChoice("TeammateOne", "First teammate", layout.TeammateOneDD),
                                       TeammateChoice("TeammateTwo", "Second teammate", layout.TeammateTwoDD),
                                       fight.OnClick(screen, &ArenaUI::OnFight),
                                   })
                                   .Gap(6),
                           }));
}

}  // namespace tavo
