/*
 * Adds a dropdown to the battle that calls the chosen class's creation method on the first fighter
 * of team A and draws a sphere around that fighter. The options are a prompt followed by the names
 * in kSkillSets, so option n stands for entry n - 1 and the table alone decides content and order.
 */
#include "scenes/arena/battle/battle_aids.h"

#include <array>

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "engine/effects/line_effect.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

struct SkillSet {
    const char* Name;
    void (CharacterBehaviour::*Create)() const;
};

constexpr std::array kSkillSets{SkillSet{"Warrior", &CharacterBehaviour::DEBUG_CreateWarrior},
    SkillSet{"Guardian", &CharacterBehaviour::DEBUG_CreateGuardian},
    SkillSet{"Paladin", &CharacterBehaviour::DEBUG_CreatePaladin},
    SkillSet{"Mage", &CharacterBehaviour::DEBUG_CreateMage},
    SkillSet{"Warlock", &CharacterBehaviour::DEBUG_CreateWarlock},
    SkillSet{"Priest", &CharacterBehaviour::DEBUG_CreatePriest},
    SkillSet{"Assassin", &CharacterBehaviour::DEBUG_CreateAssassin},
    SkillSet{"Druid", &CharacterBehaviour::DEBUG_CreateDruid},
    SkillSet{"Ranger", &CharacterBehaviour::DEBUG_CreateRanger}};

/// A green wire sphere of the usual radius of an area skill.
void MarkReach(SceneObject& fighter) {
    constexpr float kRadius = 4;
    constexpr int kDegreesPerSegment = 10;
    // The sphere stays with the fighter, so a later choice finds it and adds no second one.
    if (fighter.Find("Reach")) return;
    SceneObject& sphere = fighter.AddChild("Reach");
    sphere.SetLocalPosition(0.05f * kUp);
    // One circle lies flat and two are tilted upright, about the x and the z axis, so the three
    // stand at right angles to each other.
    for (const Vector3 tilt : {Vector3(0), Vector3(90, 0, 0), Vector3(0, 0, 90)}) {
        auto& circle = sphere.Add<LineEffect>();
        circle.Width = {0.06f};
        circle.Look.Colors = {theme::kGreen};
        circle.Points.clear();
        // Both 0 and 360 are included: 37 points make 36 segments, and the last point meets the
        // first to close the circle.
        for (int degrees = 0; degrees <= 360; degrees += kDegreesPerSegment) {
            // Applied from right to left: a forward vector of the radius's length is turned about
            // the vertical axis, then tilted with its circle.
            circle.Points.push_back(FromEuler(tilt) * FromEuler(Vector3(0, degrees, 0)) * kForward * kRadius);
        }
    }
}

void TrySkillSet(BattleManager& battle, int option) {
    // Option 0 is the prompt and does nothing; option 1 is the first entry, "Warrior". Without a
    // fighter in team A there is nobody to change.
    if (option < 1 || battle.TeamA.empty()) return;
    CharacterBehaviour& hero = *battle.TeamA.front();
    (hero.*kSkillSets.at(option - 1).Create)();
    MarkReach(hero.Object());
}

}  // namespace

void AddBattleAids(BattleManager& battle) {
    std::vector<std::string> options{"Try a class"};
    for (const SkillSet& set : kSkillSets) options.emplace_back(set.Name);
    Screenful("Aids", 0,
        {
            DropdownBox("Skills", options)
                .Width(150)
                .At(ui::kTopRight, {-8, -8})
                .OnChange<ui::Dropdown>(battle, TrySkillSet),
        })
        .Build(battle.Object());
}

}  // namespace tavo
