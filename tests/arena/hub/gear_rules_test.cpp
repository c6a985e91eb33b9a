/*
 * Tests the rules for putting gear into the two hands, for listing what fits a slot, and for
 * marking how an item compares with the worn one. Items are made by name, and hands are compared
 * by item id, since two records of one item are different objects. The comparison tests replace
 * the markup of the marks with short words, so the expected texts can be read.
 */
#include <gmock/gmock.h>

#include "arena/hub/gear/item_comparison.h"

namespace tavo {
namespace {

using KeshServer::ArenaArmorItem;
using KeshServer::ArenaWeaponItem;
using KeshServer::ArmorEquipmentType;
using KeshServer::WeaponEquipmentType;
using KeshServer::WeaponType;

std::shared_ptr<ArenaWeaponItem> NamedWeapon(std::string id, WeaponType type, WeaponEquipmentType grip) {
    auto weapon = std::make_shared<ArenaWeaponItem>();
    weapon->ItemInstanceId = std::move(id);
    weapon->WType = type;
    weapon->WeaponEquipType = grip;
    return weapon;
}

std::shared_ptr<ArenaArmorItem> NamedArmor(std::string id, ArmorEquipmentType type) {
    auto armor = std::make_shared<ArenaArmorItem>();
    armor->ItemInstanceId = std::move(id);
    armor->ArmorEquipType = type;
    return armor;
}

/// A new record each time, as the inventory's and the hero's are.
GearItem ItemNamed(const std::string& id) {
    // An id not listed here gives null, which serves as an empty hand.
    if (id == "sword") return NamedWeapon(id, WeaponType::Sword, WeaponEquipmentType::OneHand);
    if (id == "axe") return NamedWeapon(id, WeaponType::Axe, WeaponEquipmentType::OneHand);
    if (id == "bow") return NamedWeapon(id, WeaponType::Bow, WeaponEquipmentType::TwoHands);
    if (id == "light staff") return NamedWeapon(id, WeaponType::Staff, WeaponEquipmentType::MainHand);
    if (id == "shield") return NamedArmor(id, ArmorEquipmentType::Shield);
    return id == "ring" ? NamedArmor(id, ArmorEquipmentType::Ring) : nullptr;
}

std::string IdOf(const GearItem& item) {
    return item ? item->ItemInstanceId : "";
}

TEST(GearRules, Hands) {
    enum Picked { ForMain, ForOff, AsArmor };
    struct Case {
        std::string Main, Off, Item;
        Picked How;
        std::string NewMain, NewOff;
    };
    // An item already held moves and leaves its old hand empty. A two-handed weapon takes the main
    // hand and clears the other, whichever hand was asked for. Next to a bow or the light staff, a
    // one-handed weapon meant for the off hand replaces the main one instead. A shield offered to
    // the main hand changes nothing; equipped as armour it drives out a bow, while the hand route
    // leaves the bow in place.
    const Case cases[] = {
        {"sword", "shield", "axe", ForMain, "axe", "shield"},
        {"sword", "shield", "axe", ForOff, "sword", "axe"},
        {"sword", "", "sword", ForOff, "", "sword"},
        {"axe", "sword", "sword", ForMain, "sword", ""},
        {"sword", "shield", "bow", ForOff, "bow", ""},
        {"bow", "", "sword", ForOff, "sword", ""},
        {"light staff", "axe", "sword", ForOff, "sword", "axe"},
        {"light staff", "sword", "sword", ForOff, "sword", ""},
        {"sword", "shield", "light staff", ForMain, "light staff", "shield"},
        {"sword", "", "shield", ForMain, "sword", ""},
        {"bow", "", "shield", ForOff, "bow", "shield"},
        {"bow", "", "shield", AsArmor, "", "shield"},
        {"sword", "axe", "shield", AsArmor, "sword", "shield"},
        {"bow", "", "ring", AsArmor, "bow", ""},
    };
    for (const Case& row : cases) {
        // The loop binds by reference, so the distance to the array's start is the row's index.
        SCOPED_TRACE(&row - cases);
        KeshServer::CharacterEquipedGear gear;
        // The main hand is typed to hold weapons, while the off hand takes any gear and needs no
        // cast.
        gear.MainHand = KeshServer::As<ArenaWeaponItem>(ItemNamed(row.Main));
        gear.OffHand = ItemNamed(row.Off);
        if (row.How == AsArmor) {
            EquipArmor(gear, KeshServer::As<ArenaArmorItem>(ItemNamed(row.Item)));
        } else {
            EquipInHand(gear, ItemNamed(row.Item), row.How == ForMain);
        }
        EXPECT_EQ(IdOf(gear.MainHand), row.NewMain);
        EXPECT_EQ(IdOf(gear.OffHand), row.NewOff);
    }
}

TEST(GearRules, HandsListWeaponsBeforeShields) {
    KeshServer::ArenaInventory inventory;
    // The shield comes first on purpose: it must be listed last, while weapons keep the order of
    // the inventory. The ring fits neither hand.
    for (const char* id : {"shield", "bow", "ring", "axe"}) inventory.Gear.push_back(ItemNamed(id));
    const auto listed = [&](int code) {
        std::vector<std::string> ids;
        for (const GearItem& item : FindGearSlot(code)->Candidates(inventory)) ids.push_back(IdOf(item));
        return ids;
    };
    EXPECT_THAT(listed(kMainHandSlot), testing::ElementsAre("bow", "axe"));
    EXPECT_THAT(listed(kOffHandSlot), testing::ElementsAre("bow", "axe", "shield"));
}

TEST(GearRules, ComparisonMarks) {
    const auto weapon = [](int least, int most, float interval, int strength) -> GearItem {
        auto item = std::make_shared<ArenaWeaponItem>();
        // Ties assign the fields in order, so both sides must list them alike.
        std::tie(item->MinDamage, item->MaxDamage, item->AttackSpeed, item->StrBonus) =
            std::tie(least, most, interval, strength);
        return item;
    };
    const auto armor = [](int protection, int strength) -> GearItem {
        auto item = std::make_shared<ArenaArmorItem>();
        std::tie(item->BonusArmor, item->StrBonus) = std::tie(protection, strength);
        return item;
    };
    ComparisonMarks marks;
    // The default markup is checked before the next lines overwrite it.
    EXPECT_EQ(marks.WroseValDown, "<color=red><size=30><voffset=11>▲</size></voffset>");
    std::tie(marks.BetterVal, marks.WroseVal) = std::pair(" up ", " down ");
    std::tie(marks.BetterValDown, marks.WroseValDown) = std::pair(" faster ", " slower ");

    struct Case {
        GearItem Item, Worn;
        std::string Damage, Speed, Armor, Strength;
    };
    // Damage is compared by whole averages: 16 to 30 gives 23, 8 to 11 gives 9, hence up 14, while
    // 3 to 4 and 1 to 5 both give 3 and no mark. A shorter interval is the better one. A worn item
    // of the other kind counts as nothing worn. Strength of zero or less shows as a dash. The last
    // row needs a difference wider than 32 bits.
    const Case cases[] = {
        {weapon(8, 12, 1.5f, 2), weapon(8, 12, 1.5f, 2), "12-8", "1.5", "", "2"},
        {weapon(3, 4, 1.2f, 0), weapon(1, 5, 1.3f, 5), "4-3", "1.2 faster 0.1", "", "- down 5"},
        {weapon(16, 30, 2, 3), weapon(8, 11, 1.5f, 1), "30-16 up 14", "2 slower 0.5", "", "3 up 2"},
        {weapon(8, 11, 1.5f, 0), nullptr, "11-8 up 9", "1.5 up 1.5", "", "-"},
        {weapon(0, 0, 0, -2), armor(9, 9), "0-0", "0", "", "-"},
        {armor(4, 1), armor(9, 1), "", "", "4 down 5", "1"},
        {armor(4, 1), weapon(8, 12, 1.5f, 7), "", "", "4 up 4", "1 up 1"},
        {armor(INT32_MAX, 0), armor(INT32_MIN, 0), "", "", "2147483647 up 4294967295", "-"},
    };
    for (const Case& row : cases) {
        const ComparedValues values = CompareItem(row.Item, row.Worn, marks);
        EXPECT_EQ(std::tie(values.Damage, values.AttackSpeed, values.Armor, values.Strength),
                  std::tie(row.Damage, row.Speed, row.Armor, row.Strength));
    }
}

}  // namespace
}  // namespace tavo
