/*
 * Sends missiles from the caster to a foe and applies their hit on arrival. Release binds the hit
 * and the foe into a callback, Launch places the missile in the left hand, and Fly hands the
 * callback to the projectile or to a timer. Each skill reuses a single missile visual, so putting
 * it away must take account of a newer flight.
 */
#include "arena/skills/patterns/missiles.h"

#include <utility>

namespace tavo {

void MissileSkill::Launch(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit,
                          Arrival arrival) {
    Fly(missile.Detach().MoveTo(LeftHand()).Show(), foe, std::move(onHit), arrival);
}

void MissileSkill::Fly(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit,
                       Arrival arrival) {
    constexpr float speed = WeaponProjectile::kUsualSpeed;
    ProjectileBehavior = missile.Get() ? &missile.Get()->GetOrAdd<WeaponProjectile>() : nullptr;
    if (!ProjectileBehavior) {
        // The timer lasts as long as the flight would: a foe at twice the distance covered in one
        // second is hit after 2 seconds.
        After(Caster().DistanceTo(foe) / speed, std::move(onHit));
        return;
    }
    const bool sticks = arrival == Arrival::Sticks;
    ProjectileBehavior->Init(*foe.ProjectileTarget, speed, std::move(onHit), sticks, sticks);
}

void MissileSkill::PutAwayAfter(const EffectObject& missile, float seconds) const {
    After(seconds, [missile] {
        // The skill may have launched the same visual again during the wait; hiding it then would
        // make the new missile vanish in mid-air.
        if (missile.Get() && !missile.Get()->Get<WeaponProjectile>()->IsInFlight()) missile.Hide();
    });
}

HomingBolt::HomingBolt(const SkillSetup& setup, Vfx projectile, Vfx explosion, float explosionSeconds)
    : MissileSkill(setup, kRangedDamage, {Animation::CastSpell1}),
      ProjectileVFX(LoadEffect(projectile)),
      ExplosionVFX(LoadEffect(explosion)),
      explosionSeconds_(explosionSeconds) {}

void HomingBolt::Release() {
    // The hit's value is fixed here at launch, so attributes that change during the flight do not
    // affect it.
    if (Foe()) Launch(ProjectileVFX, *Foe(), WeakBind(this, &HomingBolt::OnProjectileHit, MissileHit(), Foe()));
}

void HomingBolt::OnProjectileHit(const Hit& hit, const Fighter& enemy) const {
    if (!Foe()) return;
    ExplosionVFX.AttachTo(*Foe()->ProjectileTarget).Show().HideAfter(explosionSeconds_);
    hit.Land(enemy);
    PutAwayAfter(ProjectileVFX, explosionSeconds_);
}

ArrowShot::ArrowShot(const SkillSetup& setup, ArrowEffects effects)
    : MissileSkill(setup, kRangedDamage, {Animation::WeaponSkill1}, Requirement::Bow),
      ProjectileVFX(LoadEffect(effects.Arrow)),
      ExplosionVFX(LoadEffect(effects.Impact)),
      CastingVFX(LoadEffect(effects.Casting)),
      impactSticks_(effects.ImpactSticks) {}

void ArrowShot::Release() {
    if (Foe()) Launch(ProjectileVFX, *Foe(), WeakBind(this, &ArrowShot::OnProjectileHit, MissileHit(), Foe()));
}

void ArrowShot::OnProjectileHit(const Hit& hit, const Fighter& enemy) {
    // Falls back on the fighter aimed at when no current foe is left, so the arrow still lands,
    // unlike a homing bolt.
    SceneObject& point = *(Foe() ? Foe() : enemy)->ProjectileTarget;
    if (impactSticks_) ExplosionVFX.AttachTo(point);
    ExplosionVFX.MoveTo(point.Position()).Show().HideAfter(2);
    hit.Land(enemy);
    ProjectileVFX.Hide();
}

}  // namespace tavo
