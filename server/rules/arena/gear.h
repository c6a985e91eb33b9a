#pragma once

#include "server/content/arena_content.h"
#include "server/player/player.h"

namespace tavo::server {

/// A slot that holds armour, and the type that fits it.
struct ArmorSlot {
    std::shared_ptr<ArenaArmorItem> CharacterEquipedGear::* Member;
    ArmorEquipmentType Type;
};

inline constexpr std::array<ArmorSlot, 10> kArmorSlots{{
    {&CharacterEquipedGear::Helmet, ArmorEquipmentType::Helmet},
    {&CharacterEquipedGear::Shoulders, ArmorEquipmentType::Shoulders},
    {&CharacterEquipedGear::Chest, ArmorEquipmentType::Chest},
    {&CharacterEquipedGear::Gloves, ArmorEquipmentType::Gloves},
    {&CharacterEquipedGear::Boots, ArmorEquipmentType::Shoes},
    {&CharacterEquipedGear::Pants, ArmorEquipmentType::Pants},
    {&CharacterEquipedGear::Back, ArmorEquipmentType::Back},
    {&CharacterEquipedGear::Amulet, ArmorEquipmentType::Amulet},
    {&CharacterEquipedGear::RingOne, ArmorEquipmentType::Ring},
    {&CharacterEquipedGear::RingTwo, ArmorEquipmentType::Ring},
}};

/// A new item with an id of its own.
std::shared_ptr<ArenaEquipmentItem> MakeGear(Player& player, const GearDesign& design, ItemRarity rarity);

/// Puts `item` in the slot of its type: a second weapon and a shield in the off hand.
void Wear(CharacterEquipedGear& gear, const std::shared_ptr<ArenaEquipmentItem>& item);

}  // namespace tavo::server
