#pragma once

#include "arena/battle/effects/shown_effects.h"
#include "arena/battle/fighter/hit.h"

namespace tavo {

/// Deals `total` in ticks, which go on when the curse is removed.
class ShadowCurseAffliction : public ShownAffliction {
public:
    ShadowCurseAffliction(const EffectPool& afflictionVFXPool, const Fighter& target, const Hit& total, float duration)
        : ShownAffliction(afflictionVFXPool, target, duration) {
        ApplyDamages(total, target, duration);
    }
};

/// A curse that also raises every hit on its victim by a share, its own ticks included.
class BloodPlagueAffliction final : public ShadowCurseAffliction {
public:
    BloodPlagueAffliction(const EffectPool& afflictionVFXPool, const Fighter& target, const Hit& total,
                          float dmgAmplification, float duration)
        : ShadowCurseAffliction(afflictionVFXPool, target, total, duration), DamageAmplification(dmgAmplification) {}

    int OnBeforeReceiveDamage(int damage, bool, CharacterBehaviour&, bool) override {
        return Amplified(damage, DamageAmplification);
    }

    float DamageAmplification;
};

/// Raises every hit on its victim by a share.
class HuntersMarkAffliction final : public ArenaAffliction {
public:
    HuntersMarkAffliction(float duration, float damageAmp) : DamageAmp(damageAmp) { ExpireIn(duration); }

    int OnBeforeReceiveDamage(int damage, bool, CharacterBehaviour&, bool) override {
        return Amplified(damage, DamageAmp);
    }

    float DamageAmp;
};

/// Lowers armour and magic resistance alike.
struct SunderArmorAffliction final : ArenaAffliction {
    SunderArmorAffliction(float duration, int armorReduction) {
        ExpireIn(duration);
        MalusArmor = MalusMagicResistance = armorReduction;
    }
};

/// Its time runs from its construction, not from when it is added.
template <bool ArenaAffliction::* kFlag>
struct ControlAffliction : ArenaAffliction {
    explicit ControlAffliction(float duration) {
        ExpireIn(duration);
        this->*kFlag = true;
    }
};

using StunAffliction = ControlAffliction<&ArenaAffliction::Stunned>;
using ShieldBashAffliction = StunAffliction;
using StunShotAffliction = StunAffliction;
using StarFallAffliction = StunAffliction;
using PoisonBombAffliction = StunAffliction;

using SilenceAffliction = ControlAffliction<&ArenaAffliction::Silenced>;
using SilenceHitAffliction = SilenceAffliction;
using SilencingShotAffliction = SilenceAffliction;

/// A stun with a visual.
struct VengeanceAffliction final : ShownAffliction {
    VengeanceAffliction(const EffectPool& afflictionVFXPool, const Fighter& target, float duration)
        : ShownAffliction(afflictionVFXPool, target, duration) {
        Stunned = true;
    }
};

}  // namespace tavo
