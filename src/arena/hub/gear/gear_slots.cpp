/*
 * Looks up gear slots in the constant table kGearSlots and changes a character's gear record in
 * place. The lookups return pointers into that table, or null when nothing matches, so a caller
 * tests the result and never frees it. EquipArmor picks the slot from the armour's own type, while
 * EquipInHand starts from the hand the player chose and may settle on the other one.
 */
#include "arena/hub/gear/gear_slots.h"

#include <algorithm>

namespace tavo {
namespace {

/// Goes by the weapon's type, whatever the server says of its grip.
bool HoldsTwoHandedType(const KeshServer::CharacterEquipedGear& gear) {
    using enum KeshServer::WeaponType;
    constexpr std::array kTwoHanded{Bow, GreatSword, GreatAxe, GreatHammer, Staff};
    return gear.MainHand && std::ranges::count(kTwoHanded, gear.MainHand->WType) > 0;
}

const GearSlot* FindSlotBy(auto member, auto value) {
    const auto* slot = std::ranges::find(kGearSlots, value, member);
    return slot == kGearSlots.end() ? nullptr : slot;
}

}  // namespace

GearItem GearSlot::ItemIn(const Gear& gear) const {
    if (!IsHand()) return gear.*ArmorField;
    return Code == kMainHandSlot ? gear.MainHand : gear.OffHand;
}

GearItem GearSlot::ItemInOtherHand(const Gear& gear) const {
    if (!IsHand()) return nullptr;
    return Code == kMainHandSlot ? gear.OffHand : gear.MainHand;
}

GearItems GearSlot::Candidates(const KeshServer::ArenaInventory& inventory) const {
    GearItems items;
    if (IsHand()) std::ranges::copy(inventory.Weapons(), std::back_inserter(items));
    // The off hand gets weapons and then shields. The main hand is left out by its code, because
    // its Takes is None and names no armour.
    if (Code != kMainHandSlot) std::ranges::copy(inventory.GetArmor(Takes), std::back_inserter(items));
    return items;
}

const GearSlot* FindGearSlot(int code) {
    return FindSlotBy(&GearSlot::Code, code);
}

const GearSlot* FindGearSlot(KeshServer::ArmorEquipmentType type) {
    // The main hand stands in the table with None, so without this check armour of no type would
    // match it.
    return type == KeshServer::ArmorEquipmentType::None ? nullptr : FindSlotBy(&GearSlot::Takes, type);
}

bool IsSameItem(const GearItem& a, const GearItem& b) {
    return a && b && a->ItemInstanceId == b->ItemInstanceId;
}

int EquipArmor(KeshServer::CharacterEquipedGear& gear, const std::shared_ptr<KeshServer::ArenaArmorItem>& armor) {
    const GearSlot* slot = FindGearSlot(armor->ArmorEquipType);
    if (!slot) return kNoGearSlot;
    if (slot->IsHand()) {
        if (HoldsTwoHandedType(gear)) gear.MainHand = nullptr;
        gear.OffHand = armor;
    } else {
        gear.*slot->ArmorField = armor;
    }
    return slot->Code;
}

bool EquipInHand(KeshServer::CharacterEquipedGear& gear, const GearItem& item, bool mainHand) {
    const auto weapon = KeshServer::As<KeshServer::ArenaWeaponItem>(item);
    if (!weapon) {
        if (!mainHand) gear.OffHand = item;
        return !mainHand;
    }
    if (weapon->WeaponEquipType == KeshServer::WeaponEquipmentType::TwoHands) {
        gear.MainHand = weapon;
        gear.OffHand = nullptr;
        return true;
    }
    // The weapon is taken out of whichever hand holds it, so one item never ends up in both.
    if (IsSameItem(gear.OffHand, item)) gear.OffHand = nullptr;
    if (IsSameItem(gear.MainHand, item)) gear.MainHand = nullptr;
    // A two-handed type leaves no room beside it: with a Bow in the main hand, a one-handed weapon
    // picked for the off hand replaces the Bow.
    if (mainHand || HoldsTwoHandedType(gear)) {
        gear.MainHand = weapon;
    } else {
        gear.OffHand = weapon;
    }
    return true;
}

}  // namespace tavo
