/*
 * Checks the arena rules: saving a hero, forging and deleting gear, and drawing teams for a
 * battle. The hero tests copy the stored hero, change the copy and send it back, then look at what
 * the server kept or why it refused. The forging test is one long sequence in which each step
 * relies on the materials, augment and gear left by the step before. The battle test gathers foes
 * over many rounds and then inspects one of each class.
 */
#include "server/content/world.h"
#include "server/rules/arena/learning.h"
#include "tests/server/server_test.h"

namespace tavo::server {
namespace {

class ServerArenaTest : public ServerTest {
protected:
    // Works on a copy of the hero as the server holds it now, so a change is built on valid data
    // and breaks just the rule it aims at. Nothing reaches the server until the returned request
    // is sent.
    UpdateCharacterRequest HeroWith(const std::function<void(ArenaCharacter&)>& change) {
        const auto hero = std::make_shared<ArenaCharacter>(State().Arena.Hero);
        change(*hero);
        return UpdateCharacterRequest(hero);
    }
    std::shared_ptr<ArenaWeaponItem> Carried(WeaponType type) {
        return FindBy(State().Arena.Inventory.Weapons(), &ArenaWeaponItem::WType, type);
    }
};

TEST_F(ServerArenaTest, ASavedHeroTakesItsValuesFromTheServer) {
    // The client sends 99 total points and a staff with 9999 damage. The reply shows 5 and 11, so
    // such values are taken from the server's own records and only the choices are kept.
    const auto saved = Do<ArenaDataUpdate>(HeroWith([&](ArenaCharacter& hero) {
                           hero.Appearance->Male = false;
                           hero.BaseAttributes->Intellect = 6;
                           hero.BaseAttributes->TotalPoints = 99;
                           hero.Skills->SelectedSkills = {{101, 1}, {103, 0}};
                           hero.EquipedGear->MainHand = Carried(WeaponType::Staff);
                           hero.EquipedGear->MainHand->MaxDamage = 9999;
                       })).ArenaChar;
    EXPECT_FALSE(saved->Appearance->Male);
    EXPECT_EQ(saved->BaseAttributes->TotalPoints, 5);
    EXPECT_EQ(saved->BaseAttributes->PointsSpent, 5);
    // Skill levels count from zero, so level n costs n + 1 points: 101 at level 1 costs two and
    // 103 at level 0 costs one, three in all.
    EXPECT_EQ(saved->Skills->PointsSpent, 3);
    EXPECT_EQ(saved->CharacterClass, CharacterClasses::Mage);
    EXPECT_EQ(saved->EquipedGear->MainHand->MaxDamage, 11);
}

TEST_F(ServerArenaTest, AHeroWhoBreaksARuleIsRefused) {
    // Pairs a piece of the expected refusal with the change that provokes it. A refusal leaves the
    // player as before, so the cases do not build on each other and their order does not matter.
    // The off hand is tried twice, once with the item already in the main hand and once with a
    // bow.
    const std::vector<std::pair<std::string, std::function<void(ArenaCharacter&)>>> cases{
        {"attribute points", [](auto& hero) { hero.BaseAttributes->Strength = 7; }},
        {"that low", [](auto& hero) { hero.BaseAttributes->Vitality = 0; }},
        {"incomplete", [](auto& hero) { hero.Appearance = nullptr; }},
        {"skill points", [](auto& hero) { hero.Skills->SelectedSkills[101] = 3; }},
        {"no such level", [](auto& hero) { hero.Skills->SelectedSkills[101] = -5; }},
        {"no such skill", [](auto& hero) { hero.Skills->SelectedSkills[7] = 0; }},
        {"builds on", [](auto& hero) { hero.Skills->SelectedSkills[102] = 0; }},
        {"more points in its class", [](auto& hero) { hero.Skills->SelectedSkills[103] = 2; }},
        {"not in your inventory", [](auto& hero) { hero.EquipedGear->Chest->ItemInstanceId = "other"; }},
        {"not worn there", [](auto& hero) { hero.EquipedGear->Helmet = hero.EquipedGear->Chest; }},
        {"off hand", [](auto& hero) { hero.EquipedGear->OffHand = hero.EquipedGear->MainHand; }},
        {"off hand", [&](auto& hero) { hero.EquipedGear->OffHand = Carried(WeaponType::Bow); }},
    };
    for (const auto& [words, change] : cases) ExpectRefused(HeroWith(change), words);
}

TEST_F(ServerArenaTest, ForgingUsesMaterialsAndAugmentsOpensTiersAndFillsTheInventory) {
    // Do and ExpectRefused take the request by value, so this one can be altered and sent again.
    ForgeItemRequest request;
    request.WeaponType = WeaponType::Sword;
    request.MythicAugment = true;
    ExpectRefused(request, "Not enough Iron Ingot");
    Edit([](Player& player) { player.Inventory.CraftedItems = {{1, 99}, {3, 99}, {7, 99}, {11, 99}}; });

    const auto first = Do<ArenaDataUpdate>(request).Inventory;
    EXPECT_GE(first->Gear[0]->Rarity, ItemRarity::Mythic);
    EXPECT_EQ(first->Gear[0]->Name, "Iron Sword");
    // One sword uses three of item 3: 99 - 3 = 96.
    EXPECT_EQ(State().Inventory.GetItemAmount(3), 96);
    // The first forging spent the augment, so the same request now fails on that although
    // materials are left.
    ExpectRefused(request, "no mythic augment");

    request.MythicAugment = false;
    // Counting starts at 1 because the mythic sword was the first. Five more make six, and the
    // seventh comes out under the next tier's name.
    for (int count = 1; count < 6; ++count) Do<ArenaDataUpdate>(request);
    const auto forged = Do<ArenaDataUpdate>(request).Inventory->Gear[0];
    EXPECT_EQ(forged->Name, "Knight's Sword");

    Edit([](Player& player) {
        while (player.Arena.Inventory.Gear.size() < 30) AddGear(player, 201);
    });
    ExpectRefused(request, "inventory is full");
    ExpectRefused(DeleteArenaItemRequest(State().Arena.Hero.EquipedGear->Chest->ItemInstanceId), "wearing");
    // Thirty pieces are the limit that blocked the forging above, so one deletion leaves 29. The
    // second attempt fails because the id is gone.
    EXPECT_EQ(Do<ArenaDataUpdate>(DeleteArenaItemRequest(forged->ItemInstanceId)).Inventory->Gear.size(), 29u);
    ExpectRefused(DeleteArenaItemRequest(forged->ItemInstanceId), "not in your inventory");
}

TEST_F(ServerArenaTest, TeamsHoldTheWishedClassesAndEveryClassTurnsUpLawfullySkilled) {
    // Two classes combined into one value do not count as a class.
    ExpectRefused(InitiateBattleRequest(CharacterClasses::Mage | CharacterClasses::Druid, {}), "no such class");
    StartRich(10);
    // Keeps the latest foe seen of each class. Twenty rounds with three foes give sixty draws to
    // meet nine classes.
    std::map<CharacterClasses, std::shared_ptr<ArenaCharacter>> foes;
    for (int round = 0; round < 20; ++round) {
        const auto battle = Do<ArenaDataUpdate>(InitiateBattleRequest(CharacterClasses::Priest, {})).BattleData;
        ASSERT_EQ(battle->TeamAlpha.size(), 3u);
        ASSERT_EQ(battle->TeamBravo.size(), 3u);
        EXPECT_EQ(battle->TeamAlpha[0]->PublicDets->PublicId, State().Details.PublicId);
        EXPECT_EQ(battle->TeamAlpha[1]->CharacterClass, CharacterClasses::Priest);
        // The last member is an ally in TeamAlpha and a foe in TeamBravo: allies match the hero's
        // attribute points, foes get fewer.
        const auto points = [](const auto& team) { return team.back()->BaseAttributes->TotalPoints; };
        EXPECT_EQ(points(battle->TeamAlpha), State().Arena.Hero.BaseAttributes->TotalPoints);
        EXPECT_LT(points(battle->TeamBravo), points(battle->TeamAlpha));
        for (const auto& foe : battle->TeamBravo) foes[foe->CharacterClass] = foe;
    }
    // Must stop the test on failure: the lookups below would insert a null entry for a class that
    // never turned up and then dereference it.
    ASSERT_EQ(foes.size(), 9u);
    EXPECT_NE(As<ArenaWeaponItem>(foes[CharacterClasses::Assassin]->EquipedGear->OffHand), nullptr);
    EXPECT_NE(As<ArenaArmorItem>(foes[CharacterClasses::Guardian]->EquipedGear->OffHand), nullptr);
    EXPECT_EQ(foes[CharacterClasses::Ranger]->EquipedGear->MainHand->WType, WeaponType::Bow);
    // Edit is used here to reach the skill table in player.World; the player is not changed. Each
    // foe must know every listed skill of its class and have spent exactly its total of points.
    Edit([&](Player& player) {
        for (const auto& row : player.World.Arena.Configuration.ArenaSkillData) {
            if (!foes.contains(row->SkillClass)) continue;
            const CharacterSkills& skills = *foes[row->SkillClass]->Skills;
            EXPECT_TRUE(skills.SelectedSkills.contains(row->SkillId)) << row->SkillName;
            EXPECT_EQ(PointsSpentOn(skills.SelectedSkills), skills.TotalPoints);
        }
    });
}

}  // namespace
}  // namespace tavo::server
