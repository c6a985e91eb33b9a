#pragma once

#include "arena/battle/fighter/weapon_projectile.h"
#include "arena/skills/patterns/class_skill.h"

namespace tavo {

/// A skill whose value travels with a missile. The number of such a hit shows whoever the caster is.
class MissileSkill : public ClassSkill {
protected:
    enum class Arrival { Sticks, FliesOn };

    using ClassSkill::ClassSkill;

    Hit MissileHit() { return {GetDamageOrHealValue(), kSpell, true, Caster()}; }
    /// Sends `missile` from the caster's left hand.
    void Launch(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit,
                Arrival arrival = Arrival::Sticks);
    /// Sends it on from where it is. Without an object the hit still comes, after as long a flight.
    void Fly(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit, Arrival arrival);
    /// Hides a missile that has arrived after `seconds`, unless it is in its next flight by then.
    void PutAwayAfter(const EffectObject& missile, float seconds) const;

    Ref<WeaponProjectile> ProjectileBehavior;  ///< Of the missile sent last.
};

/// A bolt at the current foe. It does nothing if it arrives when no foe is left.
class HomingBolt : public MissileSkill {
protected:
    HomingBolt(const SkillSetup& setup, Vfx projectile, Vfx explosion, float explosionSeconds);

    EffectObject ProjectileVFX;
    EffectObject ExplosionVFX;

private:
    void Release() override;
    void OnProjectileHit(const Hit& hit, const Fighter& enemy) const;

    float explosionSeconds_;
};

struct ArrowEffects {
    Vfx Arrow;
    Vfx Impact;
    Vfx Casting;
    bool ImpactSticks = false;  ///< The impact moves with the fighter that it shows on.
};

/// One arrow at the current foe.
class ArrowShot : public MissileSkill {
public:
    void BeginCast() override { ShowAt(Spot::Chest, CastingVFX).HideAfter(1); }

protected:
    ArrowShot(const SkillSetup& setup, ArrowEffects effects);

    virtual void OnProjectileHit(const Hit& hit, const Fighter& enemy);

    EffectObject ProjectileVFX;
    EffectObject ExplosionVFX;
    EffectObject CastingVFX;

private:
    void Release() override;

    bool impactSticks_;
};

}  // namespace tavo
