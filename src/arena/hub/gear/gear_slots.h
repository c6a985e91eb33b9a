#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "protocol/records/arena_character.h"

// The hero's nine gear slots and the rules by which items go into them.
namespace tavo {

using GearItem = std::shared_ptr<KeshServer::ArenaEquipmentItem>;
using GearItems = KeshServer::List<KeshServer::ArenaEquipmentItem>;

inline constexpr int kNoGearSlot = -1;
inline constexpr int kMainHandSlot = 171;
inline constexpr int kOffHandSlot = 172;

struct GearSlot {
    using Gear = KeshServer::CharacterEquipedGear;

    int Code;               ///< The dresser's body slot, or one of the two hands.
    std::string_view Name;  ///< Of its button.
    KeshServer::ArmorEquipmentType Takes;
    std::shared_ptr<KeshServer::ArenaArmorItem> Gear::* ArmorField;  ///< None for a hand.

    bool IsHand() const { return !ArmorField; }
    GearItem ItemIn(const Gear& gear) const;
    /// None unless it is a hand.
    GearItem ItemInOtherHand(const Gear& gear) const;
    /// What fits it: weapons before armour, each in the inventory's order.
    GearItems Candidates(const KeshServer::ArenaInventory& inventory) const;
};

/// In the order of their placeholders.
inline constexpr std::array<GearSlot, 9> kGearSlots{{
    {7, "Helmet", KeshServer::ArmorEquipmentType::Helmet, &GearSlot::Gear::Helmet},
    {16, "Back", KeshServer::ArmorEquipmentType::Back, &GearSlot::Gear::Back},
    {9, "Shoulders", KeshServer::ArmorEquipmentType::Shoulders, &GearSlot::Gear::Shoulders},
    {10, "Chest", KeshServer::ArmorEquipmentType::Chest, &GearSlot::Gear::Chest},
    {12, "Gloves", KeshServer::ArmorEquipmentType::Gloves, &GearSlot::Gear::Gloves},
    {8, "Pants", KeshServer::ArmorEquipmentType::Pants, &GearSlot::Gear::Pants},
    {11, "Shoes", KeshServer::ArmorEquipmentType::Shoes, &GearSlot::Gear::Boots},
    {kMainHandSlot, "MainHand", KeshServer::ArmorEquipmentType::None, nullptr},
    {kOffHandSlot, "OffHand", KeshServer::ArmorEquipmentType::Shield, nullptr},
}};

const GearSlot* FindGearSlot(int code);
/// None for a type that has no slot, such as a ring.
const GearSlot* FindGearSlot(KeshServer::ArmorEquipmentType type);

/// Whether both are there and are one item.
bool IsSameItem(const GearItem& a, const GearItem& b);

/// Returns the code of the slot it went to, or kNoGearSlot. A shield takes a two-handed weapon out of the main hand.
int EquipArmor(KeshServer::CharacterEquipedGear& gear, const std::shared_ptr<KeshServer::ArenaArmorItem>& armor);

/// Puts a weapon or a shield that was picked for one hand where it can go; false when that is nowhere.
bool EquipInHand(KeshServer::CharacterEquipedGear& gear, const GearItem& item, bool mainHand);

}  // namespace tavo
