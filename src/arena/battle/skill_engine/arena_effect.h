#pragma once

#include "engine/core/ref.h"
#include "engine/time/clock.h"

namespace tavo {

class CharacterBehaviour;

/// What buffs and afflictions share. An effect belongs to the lists of the skill engines it was put into.
class ArenaEffect : public Referable {
public:
    static constexpr float kNever = -1;

    /// The bearer is about to land an auto-attack; `target` is its current foe, if any. Returns the damage.
    virtual int OnBeforeDeliverDamage(int damage, bool /*magicDmg*/, CharacterBehaviour* /*target*/, bool /*melee*/) {
        return damage;
    }
    /// The bearer is about to take a hit, before armour or resistance. Returns the damage.
    virtual int OnBeforeReceiveDamage(int damage, bool /*magicDmg*/, CharacterBehaviour& /*source*/, bool /*melee*/) {
        return damage;
    }
    /// Every frame while its bearer lives.
    virtual void Update() {}
    /// Just before it leaves the list, at expiry or at the bearer's death.
    virtual void OnRemove() {}

    void ExpireIn(float seconds) { ExpiresAt = Clock::Now() + seconds; }
    bool HasExpired(float now) const { return ExpiresAt != kNever && now > ExpiresAt; }

    int GeneratedFromSkillId = -1;
    float ExpiresAt = kNever;  ///< Game time.
};

class ArenaBuff : public ArenaEffect {
public:
    /// A hit has left the bearer without health; false keeps it alive.
    virtual bool OnBeforeDeath() { return true; }

    int BonusStrength = 0;
    int BonusIntellect = 0;
    int BonusDexterity = 0;
    int BonusVitality = 0;
    int BonusArmor = 0;
    int BonusMagicResistance = 0;
    float BonusAttackSpeed = 0;  ///< Divides the attack interval by 1 + this.
    int BonusWeaponDamage = 0;
    int BonusSpellDamage = 0;
    int BonusHealAmount = 0;
};

class ArenaAffliction : public ArenaEffect {
public:
    int MalusStrength = 0;
    int MalusIntellect = 0;
    int MalusDexterity = 0;
    int MalusVitality = 0;
    int MalusArmor = 0;
    int MalusMagicResistance = 0;
    bool Stunned = false;        ///< Neither moves, attacks nor casts.
    bool Silenced = false;       ///< Does not cast.
    bool Rooted = false;         ///< Does not chase.
    float MalusAttackSpeed = 0;  ///< Divides the attack interval by 1 − this.
    int MalusWeaponDamage = 0;
    int MalusSpellDamage = 0;
};

}  // namespace tavo
