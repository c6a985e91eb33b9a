/*
 * Turns gear designs into items, puts items on a hero and deletes unworn ones. MakeGear copies the
 * design's item and scales the copy by tier and rarity, with overloads of Strengthen choosing the
 * values that suit a weapon or a piece of armour. The design itself is shared by all players and
 * stays unchanged.
 */
#include "server/rules/arena/gear.h"

#include "server/content/world.h"
#include "server/rules/arena/arena.h"

namespace tavo::server {
namespace {

void Strengthen(int& value, float power) {
    value = static_cast<int>(std::lround(static_cast<float>(value) * power));
}

void Strengthen(ArenaWeaponItem& weapon, float power) {
    Strengthen(weapon.MinDamage, power);
    Strengthen(weapon.MaxDamage, power);
}

void Strengthen(ArenaArmorItem& armor, float power) {
    Strengthen(armor.BonusArmor, power);
    Strengthen(armor.BonusMagicRes, power);
}

// Returns a reference into the item, so that the caller can add to the bonus in place.
int& BonusFor(auto& item, CharacterAttributesEnum attribute) {
    switch (attribute) {
        case CharacterAttributesEnum::Strength: return item.StrBonus;
        case CharacterAttributesEnum::Intellect: return item.IntBonus;
        case CharacterAttributesEnum::Dexterity: return item.DexBonus;
        case CharacterAttributesEnum::Vitality: break;
    }
    return item.VitBonus;
}

/// What is worn, without the empty slots.
List<ArenaEquipmentItem> WornItems(const CharacterEquipedGear& gear) {
    List<ArenaEquipmentItem> items{gear.MainHand, gear.OffHand};
    for (const ArmorSlot& slot : kArmorSlots) items.push_back(gear.*slot.Member);
    std::erase(items, nullptr);
    return items;
}

}  // namespace

std::shared_ptr<ArenaEquipmentItem> MakeGear(Player& player, const GearDesign& design, ItemRarity rarity) {
    const ArenaContent& arena = player.World.Arena;
    const int tierSteps = design.Details().Tier - kFirstTier;
    const int raritySteps = static_cast<int>(rarity) - static_cast<int>(ItemRarity::Common);
    const auto finish = [&]<class Item>(Item item) -> std::shared_ptr<ArenaEquipmentItem> {
        item.ItemInstanceId = fmt::format("item-{}", player.NewId());
        item.Rarity = rarity;
        // Two tiers above the first at 0.5 per tier, and one rarity above Common at 0.1, give 2 *
        // 1.1 = 2.2, so a damage of 10 becomes 22.
        Strengthen(item, (1 + arena.PowerPerTier * static_cast<float>(tierSteps)) *
                             (1 + arena.PowerPerRarity * static_cast<float>(raritySteps)));
        // In that example the design's attribute gains AttributeBonus + 3. Vitality gains 1 more
        // from the next line, on top of this if it is the design's attribute.
        BonusFor(item, design.Attribute) += design.AttributeBonus + tierSteps + raritySteps;
        item.VitBonus += raritySteps;
        return std::make_shared<Item>(std::move(item));
    };
    return std::visit(finish, design.Item);
}

void Wear(CharacterEquipedGear& gear, const std::shared_ptr<ArenaEquipmentItem>& item) {
    const auto armor = As<ArenaArmorItem>(item);
    // The search stops at the first slot of the type, so a ring goes to RingOne. Weapons and
    // shields match no slot and go on to the hands.
    const auto slot = std::ranges::find(kArmorSlots, OrEmpty(armor).ArmorEquipType, &ArmorSlot::Type);
    if (slot != kArmorSlots.end()) {
        gear.*slot->Member = armor;
    } else if (armor || gear.MainHand) {
        gear.OffHand = item;
    } else {
        gear.MainHand = As<ArenaWeaponItem>(item);
    }
}

void Handle(Player& player, const DeleteArenaItemRequest& request) {
    const auto findIn = [&request](const List<ArenaEquipmentItem>& items) {
        return FindBy(items, &ArenaEquipmentItem::ItemInstanceId, request.ItemInstanceId);
    };
    const auto item = findIn(player.Arena.Inventory.Gear);
    Require(item != nullptr, "That item is not in your inventory.");
    // Compares ids and not pointers, so a worn item is recognised even where the hero holds a
    // separate object with the same id.
    Require(!findIn(WornItems(OrEmpty(player.Arena.Hero.EquipedGear))), "You are wearing that item.");
    std::erase(player.Arena.Inventory.Gear, item);
    player.ArenaChanged |= ArenaDataToUpdate::Inventory;
}

}  // namespace tavo::server
