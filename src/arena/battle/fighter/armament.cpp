/*
 * Answers questions about a hero's two hands from raw pointers taken once out of the gear record.
 * The constructor sorts the off hand into weapon or shield, and the queries read only those
 * results. Most of them treat an empty hand as matching nothing, but MainHand and Family put bare
 * fists in an empty main hand. The gear record must outlive the object, since nothing is copied.
 */
#include "arena/battle/fighter/armament.h"

#include <algorithm>
#include <initializer_list>

namespace tavo {
namespace {

using KeshServer::ArenaWeaponItem;
using KeshServer::WeaponType;

// The comparison is strict, so a weapon with a Range of exactly 1 still counts as melee.
constexpr float kLongestMeleeRange = 1;

bool IsAnyOf(const ArenaWeaponItem* weapon, std::initializer_list<WeaponType> types) {
    return weapon && std::ranges::find(types, weapon->WType) != types.end();
}

bool IsOneHanded(const ArenaWeaponItem* weapon) {
    return IsAnyOf(weapon, {WeaponType::Axe, WeaponType::Sword, WeaponType::Mace});
}

ArenaWeaponItem BareFists() {
    ArenaWeaponItem fists;
    fists.WType = WeaponType::Mace;
    fists.MinDamage = 1;
    fists.MaxDamage = 2;
    fists.AttackSpeed = 1.5f;
    return fists;
}

}  // namespace

Armament::Armament(const KeshServer::CharacterEquipedGear& gear)
    : mainHand_(gear.MainHand.get()),
      offHand_(KeshServer::As<ArenaWeaponItem>(gear.OffHand).get()),
      shield_(KeshServer::As<KeshServer::ArenaArmorItem>(gear.OffHand) != nullptr) {}

const ArenaWeaponItem& Armament::MainHand() const {
    static const ArenaWeaponItem fists = BareFists();
    return mainHand_ ? *mainHand_ : fists;
}

// Type is tried on both hands before reach, so a wand in the off hand wins over a main-hand sword
// with a Range of 2. An empty main hand ends the search at once, whatever the off hand holds.
const ArenaWeaponItem* Armament::RangedWeapon() const {
    if (!mainHand_) return nullptr;
    for (const ArenaWeaponItem* weapon : {mainHand_, offHand_}) {
        if (IsAnyOf(weapon, {WeaponType::Bow, WeaponType::Staff, WeaponType::Wand})) return weapon;
    }
    for (const ArenaWeaponItem* weapon : {mainHand_, offHand_}) {
        if (weapon && weapon->Range > kLongestMeleeRange) return weapon;
    }
    return nullptr;
}

WeaponFamily Armament::Family() const {
    switch (MainHand().WType) {
        case WeaponType::Bow: return WeaponFamily::Bow;
        case WeaponType::GreatSword: return WeaponFamily::GreatSword;
        case WeaponType::GreatAxe:
        case WeaponType::GreatHammer: return WeaponFamily::GreatAxe;
        case WeaponType::Staff: return WeaponFamily::Staff;
        // Wands, one-handed weapons and bare fists end up here.
        default: return offHand_ ? WeaponFamily::TwoWeapons : WeaponFamily::OneWeapon;
    }
}

WeaponLayout Armament::Layout() const {
    if (WieldsTwoHanded()) return WeaponLayout::TwoHanded;
    return offHand_ ? WeaponLayout::Dual : WeaponLayout::Single;
}

bool Armament::WieldsOneHanded() const {
    return IsOneHanded(mainHand_);
}

bool Armament::WieldsTwoHanded() const {
    return IsAnyOf(mainHand_, {WeaponType::GreatSword, WeaponType::GreatAxe, WeaponType::GreatHammer});
}

bool Armament::HasOneHandedOffHand() const {
    return IsOneHanded(offHand_);
}

}  // namespace tavo
