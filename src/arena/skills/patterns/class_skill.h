#pragma once

#include <functional>
#include <string>

#include "arena/battle/fighter/hit.h"
#include "arena/battle/skill_engine/add_effect.h"
#include "arena/battle/skill_engine/arena_skill.h"

namespace tavo {

struct CastAnimation {
    Animation State;
    float Speed = 1;
};

/// What the caster must hold.
enum class Requirement { Nothing, MeleeWeapon, TwoHandedWeapon, OneHandedWeapon, DualWield, Shield, Bow };

/// What the skills of the nine hero classes share: the cast cycle, the weapon requirements, the layout of the
/// description, and the ways in which a value and a visual reach their place.
class ClassSkill : public ArenaSkill {
public:
    void SetSkillValues(const KeshServer::ArenaSkillServerData& row) final { KeepValues(row); }
    /// The skill's own lines, then its cooldown, its attribute and its requirement.
    std::string GetSkillValuesDescription(int highlight) override;
    bool CanBeCast() override { return CasterMeets(requirement_); }

    void SkillSelected(CharacterBehaviour* target) override;
    void Cast() final;
    /// Either way of ending leaves nothing of the cast behind.
    void EndCast() override { DropCast(); }
    void DropCast() override;

protected:
    static constexpr int kRangedDamage = Ranged | Damage | Active;
    static constexpr int kMeleeDamage = Melee | Damage | Active;
    static constexpr int kAllyHeal = Ranged | Heal | Active | OtherTarget;

    enum class Spot { Chest, Feet, FoeFeet };

    ClassSkill(const SkillSetup& setup, int tags, CastAnimation animation,
               Requirement requirement = Requirement::Nothing)
        : ArenaSkill(setup, tags), animation_(animation), requirement_(requirement) {}

    /// What the skill does at the moment of effect.
    virtual void Release() = 0;
    virtual CastAnimation ChooseAnimation() const { return animation_; }
    /// By default the damage or the heal of every level.
    virtual void DescribeValues(SkillDescription& text);

    bool CasterMeets(Requirement requirement) const;
    /// Plays the next animation of a cast that has several; false when the cast has been dropped.
    bool FollowUp(CastAnimation animation) const;

    /// The skill's value as the caster's attributes make it now. Its number shows for the player's own hero.
    Hit ValueAs(DamageKind kind) { return {GetDamageOrHealValue(), kind, Caster().UsersChar, Caster()}; }
    Healing ValueAsHealing() { return {GetDamageOrHealValue(), Caster().UsersChar, Caster()}; }
    Team FoesAround(float radius) const { return LivingWithin(Foes(), Caster().Position(), radius); }

    /// Shows `effect` facing as the caster does.
    const EffectObject& ShowAt(Spot spot, const EffectObject& effect) const;
    /// Shows `effect` after `delay`, for Release to hide. A cast that ends before its release takes it back.
    void WindUp(Spot spot, const EffectObject& effect, float delay);
    Vector3 LeftHand() const;

    /// Whom the engine chose when it selected this skill (the ally to heal or shield), or, for a guardian's chain,
    /// the fighter that the release links to the caster.
    Fighter Target;

private:
    CastAnimation animation_;
    Requirement requirement_;
    EffectObject windUp_;
    Tween windUpDelay_;
};

/// A class skill that acts once, when the skill engine starts, and describes only its own values.
class PassiveClassSkill : public ClassSkill {
public:
    std::string GetSkillValuesDescription(int highlight) final;

protected:
    explicit PassiveClassSkill(const SkillSetup& setup) : ClassSkill(setup, Passive, {}) {}
};

}  // namespace tavo
