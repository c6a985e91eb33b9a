#pragma once

#include "arena/battle/effects/shown_effects.h"

namespace tavo {

/// Absorbs damage until it has taken its amount; broken, it lets everything through.
class PriestShield final : public ShownBuff {
public:
    PriestShield(EffectObject shieldVFX, Fighter parentTarget, int damageAbsorption, float duration);
    int OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) override;

    int DamageAbsoprtion;  ///< What it can still take.
};

/// Burns whoever strikes its bearer with a weapon in melee.
class FireShieldBuff final : public ShownBuff {
public:
    FireShieldBuff(EffectObject shieldVFX, Fighter parentTarget, int damage, bool showDamage, float shieldDuration);
    int OnBeforeReceiveDamage(int damage, bool magicDmg, CharacterBehaviour& source, bool melee) override;

    int Damage;
    bool ShowDamage;
};

}  // namespace tavo
