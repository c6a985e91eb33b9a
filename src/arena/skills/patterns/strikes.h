#pragma once

#include "arena/skills/patterns/class_skill.h"

namespace tavo {

/// A weapon strike with a slash that shows while the weapon swings.
class SlashingStrike : public ClassSkill {
protected:
    SlashingStrike(const SkillSetup& setup, CastAnimation animation, Requirement requirement, Vfx slash)
        : ClassSkill(setup, kMeleeDamage, animation, requirement), slash_(LoadEffect(slash)) {}

    void SlashAfter(float delay) { WindUp(Spot::Chest, slash_, delay); }
    /// By default the current foe.
    virtual void Strike() { ValueAs(kStrike).Land(Foe()); }

private:
    void Release() final {
        Strike();
        slash_.HideAfter(1);
    }

    EffectObject slash_;
};

/// A strike on the current foe whose swing and slash suit the caster's weapons.
class HeavySwing : public ClassSkill {
public:
    void SkillSelected(CharacterBehaviour* target) override;

protected:
    HeavySwing(const SkillSetup& setup, Vfx twoHandedSlash, Vfx otherSlash);

private:
    CastAnimation ChooseAnimation() const override;
    void Release() override;

    Vfx twoHandedSlash_;
    Vfx otherSlash_;
    EffectObject slash_;  ///< Loaded at the first selection: the weapons are not known while the skill is built.
};

struct HitSparks {
    Vfx Effect;
    int Count;
    float Scatter;  ///< How far from the foe's chest they may show, along each axis.
};

/// A strike that afflicts the current foe, with sparks that follow each other.
class AfflictingStrike : public ClassSkill {
protected:
    AfflictingStrike(const SkillSetup& setup, CastAnimation animation, Requirement requirement, HitSparks sparks);

    virtual void Afflict(const CharacterBehaviour& foe) const = 0;

private:
    void Release() final;
    void ShowSpark(const EffectObject& spark) const;

    EffectPool sparks_;
    float scatter_;
};

}  // namespace tavo
