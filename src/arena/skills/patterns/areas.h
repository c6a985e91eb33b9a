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
        : ClassSkill(setup, tags, animation), Explosion(LoadEffect(explosion)) {}

    /// The skill shows the explosion; this hides it.
    void Release() override;
    virtual void Burst(const Hit& hit) const { hit.Land(FoesAround(AtLevel(Radius))); }

    EffectObject Explosion;

private:
    void DescribeValues(SkillDescription& text) override;
};

/// A circle on the ground that gives a third of the value after 1, 2 and 3 seconds to whoever stands in it then.
class ZoneSkill : public ClassSkill {
protected:
    ZoneSkill(const SkillSetup& setup, int tags, CastAnimation animation, Requirement requirement, Vfx zone,
              float visibleSeconds);

    /// The middle of the living members of `team` if the circle would hold one of them there, or else the current foe.
    std::optional<Vector3> Aim(const Team& team, float radius) const;

    /// `value` is a Hit or a Healing.
    void OpenZone(Vector3 spot, float radius, const Team& team, auto value) const {
        ShowZone(spot);
        value.Amount /= kTicks;
        for (int tick = 1; tick <= kTicks; ++tick) {
            After(static_cast<float>(tick), [=] { value.Land(LivingWithin(team, spot, radius)); });
        }
    }

private:
    static constexpr int kTicks = 3;

    void ShowZone(Vector3 spot) const;

    EffectObject zone_;
    float visibleSeconds_;
};

/// A zone of damage among the foes.
class Storm : public ZoneSkill {
public:
    static constexpr SkillSetting<BaseValueRow> Radius{{1}, 2};

protected:
    Storm(const SkillSetup& setup, Vfx zone, float visibleSeconds, CastAnimation animation = {Animation::CastSpell2},
          Requirement requirement = Requirement::Nothing)
        : ZoneSkill(setup, kRangedDamage | AoE, animation, requirement, zone, visibleSeconds) {}

    void OpenStorm();

private:
    void Release() override { OpenStorm(); }
    void DescribeValues(SkillDescription& text) override;
};

}  // namespace tavo
