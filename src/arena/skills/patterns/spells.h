#pragma once

#include "arena/skills/patterns/class_skill.h"

namespace tavo {

/// A spell whose casting shows on the caster's chest.
class Spell : public ClassSkill {
protected:
    /// Seconds from the release of a smite or a heal to its landing.
    static constexpr float kLandingDelay = 0.3f;

    Spell(const SkillSetup& setup, int tags, Vfx casting)
        : ClassSkill(setup, tags, {Animation::CastSpell2}), CastingVFX(LoadEffect(casting)) {}

    void ShowCasting(float seconds) const { ShowAt(Spot::Chest, CastingVFX).HideAfter(seconds); }

    /// Puts `visual` at `position` and, a moment later, shows it as `value` (a Hit or a Healing) reaches `target`.
    void LandSoon(auto value, const Fighter& target, const EffectObject& visual, Vector3 position) const {
        visual.MoveTo(position).HideAfter(3);
        After(kLandingDelay, [=] {
            visual.Show();
            value.Land(target);
        });
    }

    EffectObject CastingVFX;
};

/// Heals the fighter that the skill engine chose.
class HealingSpell : public Spell {
protected:
    HealingSpell(const SkillSetup& setup, int tags, Vfx casting, Vfx heal, Spot spot = Spot::Feet)
        : Spell(setup, tags, casting), SpellVFX(LoadEffect(heal)), atChest_(spot == Spot::Chest) {}

    void Release() override {
        ShowCasting(2);
        HealTarget();
    }

    void HealTarget() {
        if (Target) LandSoon(ValueAsHealing(), Target, SpellVFX, atChest_ ? Target->Chest() : Target->Position());
    }

    EffectObject SpellVFX;

private:
    bool atChest_;
};

/// Spreads its value over the seconds of AfflictionDuration.
class CurseSpell : public Spell {
public:
    static constexpr DurationRow AfflictionDuration{1};

protected:
    CurseSpell(const SkillSetup& setup, Vfx casting, Vfx affliction, int copies = 1)
        : Spell(setup, kRangedDamage, casting), AfflictionVFXPool(LoadEffects(affliction, copies)) {}

    virtual Team Victims() const { return Living({Foe()}); }
    virtual void Afflict(const Fighter& victim, const Hit& total) const = 0;

    void DescribeValues(SkillDescription& text) override {
        text.Line("Total Damage", ValuesOfAllLevels()).Line("Affliction Duration", AfflictionDuration);
    }

    EffectPool AfflictionVFXPool;

private:
    void Release() final {
        ShowCasting(3);
        const Hit total = ValueAs(kSpell);
        for (const Fighter& victim : Victims()) Afflict(victim, total);
    }
};

}  // namespace tavo
