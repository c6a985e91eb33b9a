/*
 * Expands the gear file into a flat list with a separate design for each weapon, shield and armour
 * piece at every tier. Weapons and the shield have a look and materials for each tier. Armour
 * pieces instead combine a slot and bulk with the values of an armour class, and keep their look
 * across tiers. The list is ordered by tier, and lookups by look depend on that.
 */
#include "server/content/reading.h"

namespace tavo::server {
namespace {

/// The entry for `tier` of a list that has one for each.
DataNode ForTier(const DataNode& list, int tier) {
    const std::vector<DataNode> entries = list.Items();
    // Tier 1 takes index 0, so a list of three serves tiers 1 to 3. Extra entries are left unread.
    if (std::ssize(entries) < tier) list.Fail("expected an entry for every tier");
    return entries[static_cast<size_t>(tier - kFirstTier)];
}

/// A look has one id for its catalogue entry, its model and its picture.
void SetLook(ArenaEquipmentItem& item, const DataNode& look, int tier, const std::string& namePrefix = "") {
    // The member's name is the id and its value is the display name.
    item.ArchetypeId = item.PrefabId = item.ImageId = ReadKeyAsId(look);
    item.Name = namePrefix + look.As<std::string>();
    item.Tier = tier;
}

GearDesign ReadWeapon(const DataNode& entry, int tier) {
    using enum WeaponEquipmentType;
    // ReadCell only asks for a pair of whole numbers; here they are the least and the greatest
    // damage.
    const Vector2Int damage = ReadCell(entry["damage"]);
    ArenaWeaponItem weapon;
    SetLook(weapon, ForTier(entry["looks"], tier), tier);
    weapon.WType = ReadWeaponType(entry["type"]);
    weapon.WeaponEquipType = entry["grip"].AsOneOf<WeaponEquipmentType>({{"OneHand", OneHand}, {"TwoHands", TwoHands}});
    weapon.MinDamage = damage.x;
    weapon.MaxDamage = damage.y;
    weapon.AttackSpeed = entry["interval"].As<float>();
    weapon.Range = entry["range"].As<float>();
    // This becomes the attribute bonus, so a two-handed weapon gives 2 and a one-handed weapon 1.
    const int hands = weapon.WeaponEquipType == TwoHands ? 2 : 1;
    return {weapon, ReadAttribute(entry["attribute"]), hands, ReadItems(ForTier(entry["materials"], tier))};
}

/// `entry` describes one unit of bulk.
GearDesign ReadProtection(ArenaArmorItem armor, const DataNode& entry, int bulk) {
    // Bulk scales the protection and the materials in full but the attribute bonus by half,
    // rounded down. With bulk 3, armour 4 and 2 of a material, the piece gets 12 armour, a bonus
    // of 1 and needs 6 of that material.
    armor.BonusArmor = bulk * entry["armour"].As<int>();
    armor.BonusMagicRes = bulk * entry["resistance"].As<int>();
    GearDesign design{armor, ReadAttribute(entry["attribute"]), bulk / 2};
    // The tier is taken from the item, so SetLook must have run before.
    for (const auto& [id, amount] : ReadItems(ForTier(entry["materials"], armor.Tier)))
        design.Materials[id] = bulk * amount;
    return design;
}

GearDesign ReadShield(const DataNode& entry, int tier) {
    ArenaArmorItem shield;
    SetLook(shield, ForTier(entry["looks"], tier), tier);
    shield.ArmorEquipType = ArmorEquipmentType::Shield;
    // A bulk of 1 leaves the values as they are in the file, and the halved attribute bonus comes
    // to 0.
    return ReadProtection(shield, entry, 1);
}

ArmorEquipmentType ReadSlot(const DataNode& node) {
    using enum ArmorEquipmentType;
    return node.AsOneOf<ArmorEquipmentType>({{"Helmet", Helmet},
                                             {"Shoulders", Shoulders},
                                             {"Chest", Chest},
                                             {"Gloves", Gloves},
                                             {"Back", Back},
                                             {"Shoes", Shoes},
                                             {"Pants", Pants}});
}

/// A piece of armour has one look for each class, whatever its tier.
void ReadPieces(const DataNode& file, const DataNode& piece, int tier, std::vector<GearDesign>& gear) {
    const std::vector<DataNode> classes = file["armourClasses"].Items();
    const std::vector<DataNode> looks = piece["looks"].Items();
    // Looks and classes are paired by index, so both lists must have the same length and order.
    if (looks.size() != classes.size()) piece["looks"].Fail("expected one for every armour class");
    for (size_t index = 0; index < looks.size(); ++index) {
        ArenaArmorItem armor;
        // The tier's name goes in front, which tells apart pieces that share an id.
        SetLook(armor, looks[index], tier, ForTier(file["armourTiers"], tier).As<std::string>());
        armor.ArmorEquipType = ReadSlot(piece["slot"]);
        armor.AClass = ReadArmorClass(classes[index]["class"]);
        gear.push_back(ReadProtection(armor, classes[index], ReadPositive(piece["bulk"])));
    }
}

}  // namespace

std::vector<GearDesign> ReadGear(const DataNode& file) {
    std::vector<GearDesign> gear;
    // The armour tiers set the count for weapons and the shield too, so their lists must be at
    // least as long.
    const auto tiers = std::ssize(file["armourTiers"].Items());
    // Tiers must stay the outer loop: armour ids repeat at each tier, and a search that stops at
    // the first match then finds the lowest.
    for (int tier = kFirstTier; tier <= tiers; ++tier) {
        for (const DataNode& weapon : file["weapons"].Items()) gear.push_back(ReadWeapon(weapon, tier));
        gear.push_back(ReadShield(file["shield"], tier));
        for (const DataNode& piece : file["armour"].Items()) ReadPieces(file, piece, tier, gear);
    }
    return gear;
}

}  // namespace tavo::server
