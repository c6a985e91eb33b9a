#include "arena/skills/patterns/missiles.h"

#include <utility>

#include "arena/battle/fighter/weapon_projectile.h"

namespace tavo {

void MissileSkill::Launch(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit,
                          Arrival arrival) const {
    Fly(missile.Detach().MoveTo(LeftHand()).Show(), foe, std::move(onHit), arrival);
}

void MissileSkill::Fly(const EffectObject& missile, const CharacterBehaviour& foe, std::function<void()> onHit,
                       Arrival arrival) const {
    constexpr float speed = WeaponProjectile::kUsualSpeed;
    if (!missile.Get()) {
        After(Caster().DistanceTo(foe) / speed, std::move(onHit));
        return;
    }
    const bool sticks = arrival == Arrival::Sticks;
    missile.Get()->GetOrAdd<WeaponProjectile>().Init(*foe.ProjectileTarget, speed, std::move(onHit), sticks, sticks);
}

HomingBolt::HomingBolt(const SkillSetup& setup, Vfx projectile, Vfx explosion, float explosionSeconds)
    : MissileSkill(setup, kRangedDamage, {Animation::CastSpell1}),
      projectile_(LoadEffect(projectile)),
      explosion_(LoadEffect(explosion)),
      explosionSeconds_(explosionSeconds) {}

void HomingBolt::Release() {
    if (Foe()) Launch(projectile_, *Foe(), WeakBind(this, &HomingBolt::OnProjectileHit, MissileHit(), Foe()));
}

void HomingBolt::OnProjectileHit(const Hit& hit, const Fighter& enemy) const {
    if (!Foe()) return;
    explosion_.AttachTo(*Foe()->ProjectileTarget).Show().HideAfter(explosionSeconds_);
    hit.Land(enemy);
}

ArrowShot::ArrowShot(const SkillSetup& setup, ArrowEffects effects)
    : MissileSkill(setup, kRangedDamage, {Animation::WeaponSkill1}, Requirement::Bow),
      arrow_(LoadEffect(effects.Arrow)),
      impact_(LoadEffect(effects.Impact)),
      casting_(LoadEffect(effects.Casting)),
      impactSticks_(effects.ImpactSticks) {}

void ArrowShot::Release() {
    if (Foe()) Launch(arrow_, *Foe(), WeakBind(this, &ArrowShot::OnProjectileHit, MissileHit(), Foe()));
}

void ArrowShot::OnProjectileHit(const Hit& hit, const Fighter& enemy) {
    SceneObject& point = *(Foe() ? Foe() : enemy)->ProjectileTarget;
    if (impactSticks_) impact_.AttachTo(point);
    impact_.MoveTo(point.Position()).Show().HideAfter(2);
    hit.Land(enemy);
    arrow_.Hide();
}

}  // namespace tavo
