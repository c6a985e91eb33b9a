#pragma once

#include "protocol/records/arena_character.h"

namespace tavo {

/// The indexes of CharacterAnimator::WeaponsAnimators.
enum class WeaponFamily { OneWeapon, GreatSword, Bow, TwoWeapons, Staff, GreatAxe };

enum class WeaponLayout { Single, Dual, TwoHanded };

/// What a hero's hands hold. A view for the moment: it points into the gear record.
class Armament {
public:
    explicit Armament(const KeshServer::CharacterEquipedGear& gear);

    /// The main-hand weapon, or bare fists.
    const KeshServer::ArenaWeaponItem& MainHand() const;
    /// None when the off hand is empty or holds a shield.
    const KeshServer::ArenaWeaponItem* OffHandWeapon() const { return offHand_; }
    /// The weapon that makes the hero a ranged fighter, if any.
    const KeshServer::ArenaWeaponItem* RangedWeapon() const;

    WeaponFamily Family() const;
    WeaponLayout Layout() const;

    // An empty main hand fails every test of the main hand.
    bool Wields(KeshServer::WeaponType type) const { return mainHand_ && mainHand_->WType == type; }
    bool WieldsOneHanded() const;
    bool WieldsTwoHanded() const;
    bool HasOneHandedOffHand() const;
    bool HasTwoWeapons() const { return mainHand_ && offHand_; }
    bool HasShield() const { return shield_; }

private:
    const KeshServer::ArenaWeaponItem* mainHand_;
    const KeshServer::ArenaWeaponItem* offHand_;
    bool shield_;
};

}  // namespace tavo
