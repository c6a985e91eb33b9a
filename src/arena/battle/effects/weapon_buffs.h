#pragma once

#include <memory>

#include "arena/battle/effects/shown_effects.h"

namespace tavo {

/// A timed buff that shows on its bearer's weapons.
class WeaponBuff : public ArenaBuff {
public:
    void OnRemove() override;

    Fighter ParentTarget;
    EffectPool AppliedEnchants;

protected:
    WeaponBuff(const EffectPool& enchantsVFXPool, Fighter parentTarget, float duration);

private:
    void ApplyEnchants(const EffectPool& enchantsVFXPool);
};

/// Every auto-attack brings a second, magic hit with it.
class EnchantWeaponBuff final : public WeaponBuff {
public:
    EnchantWeaponBuff(const EffectPool& enchantsVFXPool, Fighter parentTarget, int damage, bool showDamage,
                      float duration);
    int OnBeforeDeliverDamage(int damage, bool magicDmg, CharacterBehaviour* target, bool melee) override;

    int Damage;
    bool ShowDamage;
};

struct Poison {
    int DamagePerSecond = 0;  ///< For each stack.
    int MaxStacks = 0;
    float Duration = 0;  ///< Seconds after the latest hit.
};

/// Every auto-attack poisons its target, or adds a stack to this bearer's poison on it.
class PoisonWeaponBuff final : public WeaponBuff {
public:
    PoisonWeaponBuff(const EffectPool& enchantsVFXPool, EffectPool afflictionVFXPool, Fighter parentTarget,
                     float enchantDuration, Poison poison);
    int OnBeforeDeliverDamage(int damage, bool magicDmg, CharacterBehaviour* target, bool melee) override;
    void ApplyAffliction(CharacterBehaviour& target) const;

private:
    EffectPool afflictionVFXPool_;
    Poison poison_;
};

/// Ticks once a second. The tick at or after its expiry is the last, and lands although the poison has left its list.
class PoisonWeaponAffliction final : public ShownAffliction,
                                     public std::enable_shared_from_this<PoisonWeaponAffliction> {
public:
    PoisonWeaponAffliction(const EffectPool& afflictionVFXPool, float duration, Fighter source, Fighter target,
                           int baseDamagePerSecond);
    void ScheduleDamage();

    Fighter Source;
    int Stacks = 1;
    int BaseDamage;

private:
    void DoDamage();
};

}  // namespace tavo
