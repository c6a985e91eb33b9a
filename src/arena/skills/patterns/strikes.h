#pragma once

#include "arena/skills/patterns/class_skill.h"

namespace tavo {

/// A weapon strike with a slash that shows while the weapon swings.
class SlashingStrike : public ClassSkill {
protected:
    SlashingStrike(const SkillSetup& setup, CastAnimation animation, Requirement requirement, Vfx slash)
        : ClassSkill(setup, kMeleeDamage, animation, requirement), SlashVFX(LoadEffect(slash)) {}

    void SlashAfter(float delay) { WindUp(Spot::Chest, SlashVFX, delay); }
    /// By default the current foe.
    virtual void Strike() { ValueAs(kStrike).Land(Foe()); }

    EffectObject SlashVFX;

private:
    void Release() final {
        Strike();
        SlashVFX.HideAfter(1);
    }
};

/// A strike on the current foe whose swing and slash suit the caster's weapons.
class HeavySwing : public ClassSkill {
public:
    void SkillSelected(CharacterBehaviour* target) override;

protected:
    HeavySwing(const SkillSetup& setup, Vfx twoHandedSlash, Vfx otherSlash);

    EffectObject SlashVFX;
    bool EffectsLoaded = false;  ///< Not until the first selection: the weapons are unknown while the skill is built.

private:
    CastAnimation ChooseAnimation() const override;
    void Release() override;

    Vfx twoHandedSlash_;
    Vfx otherSlash_;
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

    EffectPool HitVFXPool;

private:
    void Release() final;
    void ShowSpark(const EffectObject& spark) const;

    float scatter_;
};

}  // namespace tavo
