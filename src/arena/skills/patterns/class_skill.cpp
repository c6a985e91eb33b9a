/*
 * Runs the cast cycle that class skills share and builds their descriptions. Selection stores the
 * target and sets the animation, Cast hands over to the skill's Release, and EndCast or DropCast
 * clears up. A wind-up visual belongs to the cycle until Cast, and from then on to Release.
 */
#include "arena/skills/patterns/class_skill.h"

#include <utility>

#include "base/scene_helpers.h"

namespace tavo {
namespace {

std::string_view TextOf(Requirement requirement) {
    switch (requirement) {
        case Requirement::MeleeWeapon: return "Melee Weapon";
        case Requirement::TwoHandedWeapon: return "Two-Handed Weapon";
        case Requirement::OneHandedWeapon: return "One handed weapon";
        case Requirement::DualWield: return "Dual Wield";
        case Requirement::Shield: return "Shield";
        case Requirement::Bow: return "Bow";
        case Requirement::Nothing: break;
    }
    return {};
}

}  // namespace

std::string ClassSkill::GetSkillValuesDescription(int) {
    SkillDescription text = Description();
    DescribeValues(text);
    text.Cooldown(SkillCoolDown).Modifier(SkillModifier);
    // Skills without a requirement get no such line, so the empty text that TextOf returns for
    // Nothing is never printed.
    if (requirement_ != Requirement::Nothing) text.Requires(TextOf(requirement_));
    return text.Text();
}

std::string PassiveClassSkill::GetSkillValuesDescription(int) {
    SkillDescription text = Description();
    DescribeValues(text);
    return text.Text();
}

void ClassSkill::DescribeValues(SkillDescription& text) {
    text.Line(HasAnyOf(Heal) ? HealDescriptor : DamageDescriptor, ValuesOfAllLevels());
}

bool ClassSkill::CasterMeets(Requirement requirement) const {
    const Armament weapons = Caster().Weapons();
    switch (requirement) {
        case Requirement::MeleeWeapon: return weapons.WieldsOneHanded() || weapons.WieldsTwoHanded();
        case Requirement::TwoHandedWeapon: return weapons.WieldsTwoHanded();
        case Requirement::OneHandedWeapon: return weapons.WieldsOneHanded();
        // A one-handed main weapon alone is not enough; the off hand must hold one as well.
        case Requirement::DualWield: return weapons.WieldsOneHanded() && weapons.HasOneHandedOffHand();
        case Requirement::Shield: return weapons.HasShield();
        case Requirement::Bow: return weapons.Wields(KeshServer::WeaponType::Bow);
        case Requirement::Nothing: break;
    }
    return true;
}

void ClassSkill::SkillSelected(CharacterBehaviour* target) {
    Target = target;
    // Chosen anew at each selection, so an override can follow the weapons the caster holds at
    // that time.
    const CastAnimation animation = ChooseAnimation();
    SManager->SetSpellAnimation(animation.State, animation.Speed);
}

bool ClassSkill::FollowUp(CastAnimation animation) const {
    if (!SManager->IsCasting()) return false;
    SManager->SetSpellAnimation(animation.State, animation.Speed);
    return true;
}

void ClassSkill::Cast() {
    ArenaSkill::Cast();
    // Lets go of the wind-up before Release. Otherwise the DropCast that EndCast calls would hide
    // a visual that Release has left to run out its own time.
    windUp_ = {};
    windUpDelay_ = {};
    Release();
}

void ClassSkill::DropCast() {
    // The pending show is stopped before the hiding, or it could bring the effect back afterwards.
    // The exchange empties windUp_, so a second call has nothing left to hide.
    windUpDelay_.Kill();
    std::exchange(windUp_, {}).Hide();
}

const EffectObject& ClassSkill::ShowAt(Spot spot, const EffectObject& effect) const {
    const Fighter fighter = spot == Spot::FoeFeet ? Foe() : Fighter(Caster());
    // Without a foe the effect is returned unshown, so callers can still chain HideAfter.
    if (!fighter) return effect;
    return effect.MoveTo(spot == Spot::Chest ? fighter->Chest() : fighter->Position())
        .Turn(Caster().Object().Rotation())
        .Show();
}

void ClassSkill::WindUp(Spot spot, const EffectObject& effect, float delay) {
    // A skill is selected again in every frame until its animation has started.
    windUpDelay_.Kill();
    // Remembered before it shows, so that DropCast can take it back whether or not the delay has
    // run out.
    windUp_ = effect;
    windUpDelay_ = After(delay, WeakBind(this, &ClassSkill::ShowAt, spot, effect));
}

Vector3 ClassSkill::LeftHand() const {
    const SceneObject* hand = KeshServer::Utilities::GetChildByName(Caster().Object(), "WeaponAddL");
    // Models without that attachment point use the chest, so missiles still have a place to start
    // from.
    return hand ? hand->Position() : Caster().Chest();
}

}  // namespace tavo
