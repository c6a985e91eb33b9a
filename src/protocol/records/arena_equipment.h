/*
 * Describes arena gear as a common base record with weapon and armour records derived from it, and
 * an inventory that keeps both kinds in one mixed list. Each Fields method hands the record's
 * members, with their names, to the visitor it is given, so a new member goes unvisited until it
 * is added there too. The inventory's queries pick the typed items out of Gear and keep no lists
 * of their own.
 */
#pragma once

#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

// There is no None here, so a weapon whose type has not been filled in counts as an Axe.
enum class WeaponType {
    Axe = 0,
    Bow = 1,
    Sword = 2,
    Mace = 3,
    GreatSword = 4,
    GreatAxe = 5,
    GreatHammer = 6,
    Staff = 7,
    Wand = 8
};
enum class WeaponEquipmentType { None = 0, MainHand = 1, OffHand = 2, TwoHands = 3, OneHand = 4 };
enum class ArmorEquipmentType {
    None = 0,
    Helmet = 1,
    Shoulders = 2,
    Chest = 3,
    Gloves = 4,
    Back = 5,
    Shoes = 6,
    Pants = 7,
    Shield = 8,
    Amulet = 9,
    Ring = 10
};
enum class ArmorClass { None = 0, Light = 1, Medium = 2, Heavy = 3 };
enum class ItemRarity { None = 0, Common = 1, Rare = 2, Mythic = 3, Legendary = 4 };

/// A weapon or a piece of armour; tell them apart with As.
struct ArenaEquipmentItem {
    NullableText ItemInstanceId;
    int ArchetypeId = 0;  ///< In the equipment catalogue.
    int PrefabId = 0;     ///< Its object template.
    int ImageId = 0;
    ItemRarity Rarity = ItemRarity::None;
    int Tier = 0;
    float UpgradeBonus = 0;
    int MaxUpgrades = 0;
    int CurrentUpgradeLevel = 0;
    Wallet::GameCurrency UpgradeCurrency = Wallet::GameCurrency::Coins;
    NullableText Name;

    // Makes the type polymorphic, so an item held as the base can be told apart at run time and
    // destroyed correctly through a base pointer.
    virtual ~ArenaEquipmentItem() = default;

    // A template cannot be virtual, so a call through the base type visits only these shared
    // fields. Reach the derived type first to visit the rest.
    void Fields(auto& field) {
        field("ItemInstanceId", ItemInstanceId);
        field("ArchetypeId", ArchetypeId);
        field("PrefabId", PrefabId);
        field("ImageId", ImageId);
        field("Rarity", Rarity);
        field("Tier", Tier);
        field("UpgradeBonus", UpgradeBonus);
        field("MaxUpgrades", MaxUpgrades);
        field("CurrentUpgradeLevel", CurrentUpgradeLevel);
        field("UpgradeCurrency", UpgradeCurrency);
        field("Name", Name);
    }
};

struct ArenaWeaponItem : ArenaEquipmentItem {
    WeaponEquipmentType WeaponEquipType = WeaponEquipmentType::None;
    WeaponType WType = WeaponType::Axe;
    int MinDamage = 0;
    int MaxDamage = 0;
    int StrBonus = 0;
    int DexBonus = 0;
    int IntBonus = 0;
    int VitBonus = 0;
    float AttackSpeed = 0;  ///< Seconds per attack.
    float Range = 0;        ///< World units.

    void Fields(auto& field) {
        // The derived Fields hides the base one, so without this call the shared fields would be
        // skipped.
        ArenaEquipmentItem::Fields(field);
        field("WeaponEquipType", WeaponEquipType);
        field("WType", WType);
        field("MinDamage", MinDamage);
        field("MaxDamage", MaxDamage);
        field("StrBonus", StrBonus);
        field("DexBonus", DexBonus);
        field("IntBonus", IntBonus);
        field("VitBonus", VitBonus);
        field("AttackSpeed", AttackSpeed);
        field("Range", Range);
    }
};

// AClass and ArmorEquipType are set independently. GetArmor looks at ArmorEquipType alone, so a
// piece left at None turns up only when None is asked for.
struct ArenaArmorItem : ArenaEquipmentItem {
    ArmorClass AClass = ArmorClass::None;
    ArmorEquipmentType ArmorEquipType = ArmorEquipmentType::None;
    int BonusArmor = 0;
    int BonusMagicRes = 0;
    int StrBonus = 0;
    int DexBonus = 0;
    int IntBonus = 0;
    int VitBonus = 0;

    void Fields(auto& field) {
        ArenaEquipmentItem::Fields(field);
        field("AClass", AClass);
        field("ArmorEquipType", ArmorEquipType);
        field("BonusArmor", BonusArmor);
        field("BonusMagicRes", BonusMagicRes);
        field("StrBonus", StrBonus);
        field("DexBonus", DexBonus);
        field("IntBonus", IntBonus);
        field("VitBonus", VitBonus);
    }
};

struct ArenaInventory {
    List<ArenaEquipmentItem> Gear;
    // The queries below do not check Gear against this number.
    int InventoryLimit = 0;  ///< The most items it holds.
    int RareAugments = 0;
    int MythicAugments = 0;
    int LegendaryAugments = 0;

    List<ArenaArmorItem> Armors() const;
    List<ArenaWeaponItem> Weapons() const;
    List<ArenaArmorItem> GetArmor(ArmorEquipmentType armorType) const;

    void Fields(auto& field) {
        field("Gear", Gear);
        field("InventoryLimit", InventoryLimit);
        field("RareAugments", RareAugments);
        field("MythicAugments", MythicAugments);
        field("LegendaryAugments", LegendaryAugments);
    }
};

}  // namespace tavo::KeshServer
