/*
 * Pins down the arithmetic and lookup rules that records apply to their own data, from wallets and
 * footprints to crafting, stocks, quests and gear. Most records are read from short wire texts, so
 * whatever a text leaves out takes its default and is part of the case.
 */
#include <gmock/gmock.h>

#include "tests/protocol/records/from_wire.h"

namespace tavo::KeshServer {
namespace {

using test::FromWire;
using testing::ElementsAre;

TEST(RecordRules, SubtractingLiftsBothBalancesToZero) {
    Wallet wallet{.Coins = 30, .Diamonds = 1};
    // A currency value of 7 falls to the diamonds: 1 - 6 = -5, so adding has no floor at zero.
    wallet.AddValue(-6, static_cast<Wallet::GameCurrency>(7));
    EXPECT_EQ(wallet.Diamonds, -5);
    // 30 - 50 is raised to 0, and the diamonds are lifted from -5 along with it although coins
    // were subtracted.
    wallet.SubtractValue(50, Wallet::GameCurrency::Coins);
    EXPECT_EQ(wallet.Coins, 0);
    EXPECT_EQ(wallet.Diamonds, 0);
}

TEST(RecordRules, OnlyNorthAndSouthKeepAFootprintUnturned) {
    for (int facing = 0; facing < 8; ++facing) {
        Building building(static_cast<PlacementOrientation>(facing));
        building.XSize = 3;
        building.YSize = 2;
        // Values 0 and 4 keep 3 by 2; the other six, the diagonals included, swap the sides.
        const bool unturned = facing == 0 || facing == 4;
        EXPECT_EQ(building.GetRelativeSizeX(), unturned ? 3 : 2) << facing;
        EXPECT_EQ(building.GetRelativeSizeY(), unturned ? 2 : 3) << facing;
    }
}

TEST(RecordRules, HowManyCanBeCrafted) {
    const auto inventory = FromWire<MapInventory>(R"({"ResAmo":[9000000000,35],"CraIte":{"5":4}})");
    // In the first case the 4 components allow 4 / 2 = 2 and the 35 units allow 3, so 2 it is. A
    // resource beyond the stock's list counts as none, and the count is capped at INT32_MAX
    // although 9000000000 are there. An item that needs nothing is counted as 0 and yet one can be
    // crafted, which is why OneMore is a column of its own.
    const struct {
        const char* Item;
        int64_t Count;
        bool OneMore;
    } cases[] = {
        {R"({"ReqCom":[{"ReqIteId":5,"AmoReq":2}],"ReqRes":[0,10,0]})", 2, false},
        {R"({"ReqCom":[{"ReqIteId":5,"AmoReq":1}],"ReqRes":[0,10]})", 3, false},
        {R"({"ReqCom":[{"ReqIteId":6,"AmoReq":1}]})", 0, false},
        {R"({"ReqCom":[{"ReqIteId":5,"AmoReq":0}],"ReqRes":[0,1,0]})", 0, true},
        {R"({"ReqRes":[0,0,1,1]})", 0, false},
        {R"({"ReqRes":[1,0,0]})", INT32_MAX, true},
        {R"({})", 0, true},
    };
    for (const auto& [text, count, oneMore] : cases) {
        const auto item = FromWire<CraftableItem>(text);
        EXPECT_EQ(inventory.HowManyCanCraft(item), count) << text;
        EXPECT_TRUE(inventory.CanCraftItem(item, count)) << text;
        EXPECT_EQ(inventory.CanCraftItem(item, count + 1), oneMore) << text;
    }
    // The amount is 2^62, and 4 times that wraps to 0 in 64 bits, which would look affordable.
    EXPECT_FALSE(inventory.CanCraftItem(FromWire<CraftableItem>(R"({"ReqRes":[0,4]})"), INT64_MAX / 2 + 1));
}

TEST(RecordRules, AddedResourcesStopAtTheLimit) {
    auto inventory = FromWire<MapInventory>(R"({"ResAmo":[1,90],"ResLim":[10,50,7]})");
    // 1 + 2 = 3. The 90 is cut to its limit of 50 though nothing is added, the third stock starts
    // from nothing and fills to 7, and the fourth amount has no stock or limit and is dropped.
    inventory.AddResources({2, 0, INT64_MAX, 4});
    EXPECT_THAT(inventory.ResourcesAmount, ElementsAre(3, 50, 7));

    auto unlimited = FromWire<MapInventory>(R"({"ResAmo":[1,90,30],"ResLim":[10]})");
    unlimited.AddResources({20, 5});
    EXPECT_THAT(unlimited.ResourcesAmount, ElementsAre(10, 95, 30)) << "a stock without a limit keeps what it has";
}

TEST(RecordRules, AQuestIsTheFirstWithExactlyItsId) {
    const auto orders = FromWire<OrderQuests>(R"({"ActQue":[{"QueId":1},{"QueId":2,"CoiRew":5},{"QueId":2}]})");
    // Compares pointers, so it must be the first of the two quests with id 2.
    EXPECT_EQ(orders.GetQuestById(2), orders.ActiveQuests[1]);
    EXPECT_EQ(orders.GetQuestById(3), nullptr);
    const auto onMap = FromWire<MapQuests>(R"({"ActQue":[{"QueGui":"A"},{"QueGui":"a"}]})");
    // Guids differ by case: "A" comes first and is passed over.
    EXPECT_EQ(onMap.GetQuestById("a"), onMap.ActiveQuests[1]);
}

TEST(RecordRules, AnOffHandWeaponAddsAttributesButNoArmor) {
    const auto hero = FromWire<ArenaCharacter>(
        R"({"BasAtt":{"Str":1,"Dex":2},"EquGea":{"OffHan":{"$type":"ArenaWeaponItem","DexBon":4,"BonArm":9}}})");
    // Dexterity is 2 + 4 = 6, and the weapon's BonArm of 9 appears nowhere.
    EXPECT_EQ(hero.UpdatedAttributes(), (UpdatedCharacterAttributes{.Strength = 1, .Dexterity = 6}));
    EXPECT_EQ(ArenaCharacter().UpdatedAttributes(), UpdatedCharacterAttributes());
}

TEST(RecordRules, GearIsSortedByItsExactClass) {
    const auto inventory = FromWire<ArenaInventory>(
        R"({"Gea":[{"$type":"ArenaArmorItem","ArmEquTyp":10},{"$type":"ArenaWeaponItem"},{},)"
        R"({"$type":"ArenaArmorItem","ArmEquTyp":1},{"$type":"ArenaArmorItem","ArmEquTyp":10}]})");
    // The entry without a type name is neither weapon nor armour and shows up in no list here.
    EXPECT_THAT(inventory.Weapons(), ElementsAre(inventory.Gear[1]));
    EXPECT_EQ(inventory.Armors().size(), 3u);
    EXPECT_THAT(inventory.GetArmor(ArmorEquipmentType::Ring), ElementsAre(inventory.Gear[0], inventory.Gear[4]));
}

}  // namespace
}  // namespace tavo::KeshServer
