/*
 * Timed buffs that dress the bearer's weapons in pooled particles and add something to each hit
 * the bearer deals. The hit's own damage is returned unchanged; the extra comes as a separate Hit
 * or as a poison on the target. Later hits find that poison in the target's ActiveAfflictions and
 * renew it, while a chain of one-second delayed calls deals its damage.
 */
#include "arena/battle/effects/weapon_buffs.h"

#include "arena/battle/dresser/enchantment_mesh_holder.h"
#include "arena/battle/fighter/hit.h"
#include "arena/battle/skill_engine/add_effect.h"
#include "engine/core/numbers.h"

namespace tavo {

WeaponBuff::WeaponBuff(const EffectPool& enchantsVFXPool, Fighter parentTarget, float duration)
    : ParentTarget(std::move(parentTarget)) {
    ExpireIn(duration);
    ApplyEnchants(enchantsVFXPool);
}

void WeaponBuff::ApplyEnchants(const EffectPool& enchantsVFXPool) {
    for (const auto* weapon : ParentTarget->Object().GetAllInChildren<EnchantmentMeshHolder>()) {
        const EffectPool applied = weapon->ApplyEnchant(enchantsVFXPool);
        // Gathered from all weapons, because OnRemove has to fade each effect that was placed.
        AppliedEnchants.insert(AppliedEnchants.end(), applied.begin(), applied.end());
    }
}

void WeaponBuff::OnRemove() {
    // Detached first, so that the particles die down without hanging on the weapon.
    for (const Ref<SceneObject>& enchant : AppliedEnchants) EffectObject(enchant).Detach().FadeOut(2);
}

EnchantWeaponBuff::EnchantWeaponBuff(const EffectPool& enchantsVFXPool, Fighter parentTarget, int damage,
                                     bool showDamage, float duration)
    : WeaponBuff(enchantsVFXPool, std::move(parentTarget), duration), Damage(damage), ShowDamage(showDamage) {
    GeneratedFromSkillId = 103;
}

int EnchantWeaponBuff::OnBeforeDeliverDamage(int damage, bool, CharacterBehaviour* target, bool melee) {
    // Lands before this hook returns, so ahead of the attack that brought it. Being magic, it
    // doesn't set off a FireShieldBuff a second time.
    Hit{Damage, {.Magic = true, .Melee = melee}, ShowDamage, ParentTarget}.Land(Fighter(target));
    return damage;
}

PoisonWeaponBuff::PoisonWeaponBuff(const EffectPool& enchantsVFXPool, EffectPool afflictionVFXPool,
                                   Fighter parentTarget, float enchantDuration, Poison poison)
    : WeaponBuff(enchantsVFXPool, std::move(parentTarget), enchantDuration),
      afflictionVFXPool_(std::move(afflictionVFXPool)),
      poison_(poison) {
    GeneratedFromSkillId = 405;
}

int PoisonWeaponBuff::OnBeforeDeliverDamage(int damage, bool, CharacterBehaviour* target, bool) {
    if (target) ApplyAffliction(*target);
    return damage;
}

void PoisonWeaponBuff::ApplyAffliction(CharacterBehaviour& target) const {
    for (const auto& affliction : target.SkillMan->ActiveAfflictions) {
        auto* own = dynamic_cast<PoisonWeaponAffliction*>(affliction.get());
        // Another bearer's poison is left alone, so each bearer builds up stacks of their own.
        if (!own || own->Source != ParentTarget) continue;
        // Renewed even at full stacks. With MaxStacks at 3, the first hit creates one stack, the
        // next two add one each, and a fourth only extends the time.
        own->ExpireIn(poison_.Duration);
        if (own->Stacks < poison_.MaxStacks) ++own->Stacks;
        return;
    }
    // The first tick is scheduled only once the poison has been added: inside its constructor no
    // shared_ptr owns it yet, and shared_from_this would throw.
    AddEffect<PoisonWeaponAffliction>(target, afflictionVFXPool_, poison_.Duration, ParentTarget, target,
                                      poison_.DamagePerSecond)
        .ScheduleDamage();
}

PoisonWeaponAffliction::PoisonWeaponAffliction(const EffectPool& afflictionVFXPool, float duration, Fighter source,
                                               Fighter target, int baseDamagePerSecond)
    : ShownAffliction(afflictionVFXPool, std::move(target), duration),
      Source(std::move(source)),
      BaseDamage(baseDamagePerSecond) {}

void PoisonWeaponAffliction::ScheduleDamage() {
    // The captured pointer keeps the poison alive until its tick, even after the target's list has
    // dropped it.
    Tween::DelayedCall(1, [poison = shared_from_this()] { poison->DoDamage(); }).BindTo(Source);
}

void PoisonWeaponAffliction::DoDamage() {
    // Stacks are read at the tick, so 3 stacks of 4 deal 12, and a new stack counts from the next
    // tick on.
    Hit{SaturatingMultiply(Stacks, BaseDamage), kSpell, Source->UsersChar, Source}.Land(Target);
    // Checked after the damage: a poison of 2.5 seconds that isn't renewed ticks at 1, 2 and 3,
    // then stops.
    if (Clock::Now() < ExpiresAt) ScheduleDamage();
}

}  // namespace tavo
