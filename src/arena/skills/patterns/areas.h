#pragma once

#include <optional>

#include "arena/skills/patterns/class_skill.h"

namespace tavo {

/// A burst that reaches whoever stands around the caster a moment after its release. It needs a foe in its radius.
class Nova : public ClassSkill {
public:
    static constexpr SkillSetting<BaseValueRow> Radius{{1}, 4};

    bool CanBeCast() override { return !FoesAround(AtLevel(Radius)).empty(); }

protected:
    Nova(const SkillSetup& setup, int tags, CastAnimation animation, Vfx explosion)
        : ClassSkill(setup, tags, animation), ExplosionVFX(LoadEffect(explosion)) {}

    /// The skill shows the explosion; this hides it.
    void Release() override;
    virtual void Burst(const Hit& hit) const { hit.Land(FoesAround(AtLevel(Radius))); }

    EffectObject ExplosionVFX;

private:
    void DescribeValues(SkillDescription& text) override;
};

/// A circle on the ground that gives a third of the value after 1, 2 and 3 seconds to whoever stands in it then.
class ZoneSkill : public ClassSkill {
protected:
    static constexpr int kTicks = 3;

    using ClassSkill::ClassSkill;

    /// The middle of the living members of `team` if the circle would hold one of them there, or else the current foe.
    std::optional<Vector3> Aim(const Team& team, float radius) const;

    /// Shows `visual` at `spellPosition`, facing away from the caster, and schedules the ticks.
    void OpenZone(const EffectObject& visual, float visibleSeconds, Vector3 spellPosition,
                  const std::function<void()>& tick) const;
};

/// A zone of damage among the foes.
class Storm : public ZoneSkill {
public:
    static constexpr SkillSetting<BaseValueRow> Radius{{1}, 2};

protected:
    Storm(const SkillSetup& setup, CastAnimation animation, Requirement requirement)
        : ZoneSkill(setup, kRangedDamage | AoE, animation, requirement) {}

    void OpenStorm(const EffectObject& visual, float visibleSeconds);

private:
    void DeliverDamage(const Hit& hit, Vector3 spellPosition) const;
    void DescribeValues(SkillDescription& text) override;
};

/// A storm that a spell calls down at its release.
class Firestorm : public Storm {
protected:
    Firestorm(const SkillSetup& setup, Vfx firestorm)
        : Storm(setup, {Animation::CastSpell2}, Requirement::Nothing), FirestormVFX(LoadEffect(firestorm)) {}

    EffectObject FirestormVFX;

private:
    void Release() override { OpenStorm(FirestormVFX, 6); }
};

}  // namespace tavo
