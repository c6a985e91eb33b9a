/*
 * Plays the forge screen through its widgets, from choosing a category and schematic to reading
 * the result, and checks both what the screen says and what the server was asked for. A test
 * shapes the saved state through Prepare, enters, chooses, strikes, and closes the result before
 * it chooses again. What Hub() returns is the data the screen reads, so some tests change it in
 * place to set up a state directly. The first test goes the whole way from the town's workshop to
 * a battle; the others start in the lobby.
 */
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "arena/battle/skill_engine/arena_skill.h"
#include "arena/battle/skill_engine/skill_manager.h"
#include "arena/hub/forge/equipment_forge_ui_manager.h"
#include "protocol/messages/arena_requests.h"
#include "tests/support/lobby_fixture.h"

namespace tavo {
namespace {

using testing::HasSubstr;

class ForgeScreen : public test::LobbyFixture {
protected:
    static constexpr int kPlank = 1;
    static constexpr int kIronIngot = 3;
    // These are places in the schematic dropdown, counted from 0, unlike the item ids above: a
    // schematic listed earlier would shift them.
    static constexpr int kSwordOption = 2;     ///< Takes three ingots and a plank.
    static constexpr int kGreatAxeOption = 5;  ///< Takes four ingots and three planks.
    static constexpr int kHeavyOption = 2;

    void Open() {
        EnterLobby();
        player.Tap("Tabs/Gear");
    }

    void Pick(std::string_view dropdown, int option) {
        player.Tap(fmt::format("Choices/{}", dropdown));
        player.Tap(fmt::format("Dropdown List/Item {}", option));
    }
    // Goes by label instead of place, and looks only inside the open list, so that the same word
    // elsewhere on the screen is not tapped.
    void PickCategory(std::string_view category) {
        player.Tap("Choices/Category");
        player.TapText(category, "Dropdown List");
    }
    // The category has to come first, because it decides which schematics the second dropdown
    // holds.
    void Choose(std::string_view category, int schematic) {
        PickCategory(category);
        Pick("Schematic", schematic);
    }
    // Returns with the result showing, which the caller reads, closes or equips. It waits for the
    // success text, so a test that expects a refusal must tap the button itself.
    void Strike() {
        player.Tap("ForgeButton");
        player.WaitForText("Forged!");
        player.Wait(0.6f);
    }

    // Sets the amount on the server and does not add to it: Stock(kIronIngot, 2) leaves two,
    // whatever was there before.
    void Stock(int itemId, int64_t amount) {
        Prepare([=](server::Player& owner) { owner.Inventory.CraftedItems[itemId] = amount; });
    }
    static EquipmentForgeUIManager& Manager() { return *FindComponent<EquipmentForgeUIManager>(); }
    static KeshServer::ArenaForgingData& Forging() { return *Hub().ArenaData->ArenaForgingData; }
    // Needs at least one forge request to have reached the server, since back() on an empty list
    // is undefined; call it after Strike.
    KeshServer::ForgeItemRequest LastRequest() { return *server.Requests<KeshServer::ForgeItemRequest>().back(); }
};

TEST_F(ForgeScreen, FromTheTownsWorkshopIntoBattle) {
    constexpr int kHeavySlash = 701;
    Prepare([](server::Player& owner) { owner.Inventory.ResourcesAmount = owner.Inventory.ResourcesLimit; });
    EnterTown();
    player.Tap("Buttons/Crafting");
    player.TapText("Tier 1", "Craftables");
    for (const char* material : {"Plank", "Iron Ingot"}) {
        player.ScrollToText("Craftables", material);
        player.TapText(material, "Craftables");
        player.TapText("Craft", "Diagram");
        player.Tap("AmountDropDown");
        player.TapText("x5");
        player.Tap("OrderConfirmation/Button Accept");
    }
    // Lets both orders run out, so that five planks and five ingots are in stock before the arena
    // is entered.
    Skip(60);
    player.Tap("Close");

    player.Tap("Arena");
    WaitForScene(TavoScenes::ArenaMain);
    player.Tap("Tabs/Gear");
    Choose("Weapon", kGreatAxeOption);
    // Each material reads as stock/need: five ingots against four, five planks against three. The
    // forge then takes four ingots, which leaves the one checked below.
    EXPECT_EQ(player.Reads("Anvil"), "GreatAxe 5/4 5/3");
    Strike();
    const auto axe = KeshServer::As<KeshServer::ArenaWeaponItem>(ServerPlayer().Arena.Inventory.Gear.front());
    EXPECT_EQ(player.Reads("Result/ItemName"), axe->Name);
    EXPECT_EQ(Hub().Inventory->GetItemAmount(kIronIngot), 1);
    player.Tap("Result/Equip");
    player.Tap("Holder/Close");

    player.Tap("Tabs/Skills");
    player.Tap("Skill 701");
    player.Tap("Learn");
    player.Tap("Tabs/Battle");

    BattleManager& battle = Fight();
    const CharacterBehaviour& hero = *battle.TeamA.front();
    // Asserted rather than expected, because front() on the next line needs an entry.
    ASSERT_EQ(hero.SkillMan->CharacterSkills.size(), 1u);
    const auto skill = hero.SkillMan->CharacterSkills.front();
    EXPECT_EQ(skill->GetSkillID(), kHeavySlash);
    player.WaitUntil([&] { return skill->OnCooldown() && hero.PerformingAutoAttack; });
    EXPECT_EQ(hero.Gear().MainHand->ItemInstanceId, axe->ItemInstanceId);
    // Compares the spread and not the ends, so a bonus added equally to both would not matter: 14
    // to 20 and 10 to 16 both spread by 6.
    EXPECT_EQ(hero.MainHandDamages[1] - hero.MainHandDamages[0], axe->MaxDamage - axe->MinDamage);
    EXPECT_GT(battle.BattleStats().GetDamageDone(hero.PublicId()), 0);
    player.Screenshot("forge_battle");
}

TEST_F(ForgeScreen, AnAugmentChangesTheChancesAndGoesWithTheRequest) {
    Prepare(server::MakeRich);
    Prepare([](server::Player& owner) { owner.Arena.Inventory.MythicAugments = 1; });
    Open();
    player.ScreenshotAllSizes("forge_fresh");
    // The order counts. The only mythic augment goes in the first round, and progress adds up over
    // the rounds: 16%, 33% and 50% are one, two and three sixths, cut to whole percents.
    const struct {
        std::optional<int> Option;
        const char* Chances;
        bool Rare;
        bool Mythic;
        const char* Progress;
    } cases[] = {{0, "Common - Rare - Mythic 80% Legendary 20%", false, true, "16%"},
                 {1, "Common - Rare 75% Mythic 22% Legendary 3%", true, false, "33%"},
                 {std::nullopt, "Common 70% Rare 25% Mythic 5% Legendary -", false, false, "50%"}};
    for (const auto& [option, chances, rare, mythic, progress] : cases) {
        SCOPED_TRACE(chances);
        Choose("Chest", kHeavyOption);
        EXPECT_EQ(player.Reads("Anvil/Description"), "Chest, Heavy Armor");
        // The case without an augment still picks one and then takes it off again, which shows
        // that the chances fall back to the plain ones and that neither flag stays set in the
        // request.
        Pick("Augment", option.value_or(1));
        if (!option) player.Tap("UnsetAugment");
        EXPECT_EQ(player.Reads("Chances"), chances);
        player.Wait(0.4f);
        if (mythic) player.ScreenshotAllSizes("forge_chosen");

        Strike();
        if (mythic) player.ScreenshotAllSizes("forge_result");
        EXPECT_EQ(LastRequest().RareAugment, rare);
        EXPECT_EQ(LastRequest().MythicAugment, mythic);
        EXPECT_EQ(LastRequest().ArmorType, KeshServer::ArmorEquipmentType::Chest);
        EXPECT_EQ(LastRequest().ArmorClass, KeshServer::ArmorClass::Heavy);
        player.Tap("Result/Close");
        EXPECT_EQ(player.Reads("Tier"), fmt::format("Tier 1 Completion: {}", progress));
        EXPECT_FALSE(player.CanTap("ForgeButton"));
    }
    player.Tap("Choices/Augment");
    player.Step(2);
    EXPECT_FALSE(player.CanTap("Item 0")) << "the only mythic augment is used up";
    EXPECT_TRUE(player.CanTap("Item 1"));
    player.Screenshot("forge_augments");
}

TEST_F(ForgeScreen, TheResultIsComparedWithWhatIsWornThere) {
    Prepare(server::MakeRich);
    Open();
    const auto shown = [&](std::string_view value) { return player.Reads(fmt::format("Result/{}Val", value)); };
    // Relies on the newest piece standing first in the inventory's gear.
    const auto forgeShield = [&] {
        Choose("Shield", 0);
        Strike();
        return KeshServer::As<KeshServer::ArenaArmorItem>(Hub().ArenaData->Inventory->Gear.front())->BonusArmor;
    };
    KeshServer::CharacterEquipedGear& worn = *Hub().ArenaData->ArenaChar->EquipedGear;

    // A known armor far above the new shield's gives a loss to show: a shield of 120 would read
    // "120▼380".
    KeshServer::As<KeshServer::ArenaArmorItem>(worn.OffHand)->BonusArmor = 500;
    int armor = forgeShield();
    EXPECT_EQ(shown("Armor"), fmt::format("{}▼{}", armor, 500 - armor));
    EXPECT_TRUE(player.SeesWidget("Result/MagicRes"));
    EXPECT_FALSE(player.SeesWidget("Result/Damage"));
    player.Tap("Result/Close");

    // With a weapon there, no armor is left to compare with, so the whole value counts as gain:
    // 120 reads "120▲120".
    worn.OffHand = worn.MainHand;
    armor = forgeShield();
    EXPECT_EQ(shown("Armor"), fmt::format("{0}▲{0}", armor)) << "a weapon in the off hand is no comparison";
    player.Tap("Result/Close");

    Choose("Weapon", kGreatAxeOption);
    // Strike would wait until the sparks are over, so the test taps the button itself and takes
    // its picture a quarter of a second in.
    player.Tap("ForgeButton");
    player.Wait(0.25f);
    player.Screenshot("forge_sparks");
    player.Wait(0.5f);
    // The worn main hand is still the starting weapon, whose speed must be 1.5: 2.2 - 0.7.
    EXPECT_EQ(shown("AttackSpeed"), "2.2▲0.7");
    EXPECT_THAT(shown("Damage"), HasSubstr("▲"));
    EXPECT_FALSE(player.SeesWidget("Result/MagicRes"));
    player.ScreenshotAllSizes("forge_weapon");
}

TEST_F(ForgeScreen, FollowsTheTownsStockAndSendsThePlayerToCraftWhatIsShort) {
    // One ingot short of a sword, with just enough planks, so a single crafted ingot turns 2/3
    // into 3/3.
    Stock(kPlank, 1);
    Stock(kIronIngot, 2);
    Open();
    Choose("Weapon", kSwordOption);
    EXPECT_FALSE(player.CanTap("ForgeButton"));
    player.TapText("2/3", "Materials");
    player.WaitUntil([&] { return player.Sees("Iron Ingot", "ItemSelect"); });
    player.Wait(0.4f);
    player.Screenshot("forge_short");
    player.Tap("ItemSelect/Button Cancel");
    player.TapText("Craft", "Diagram");
    player.Tap("OrderConfirmation/Button Accept");
    player.Screenshot("forge_workshop");
    player.Tap("Close");

    Skip(10);
    player.WaitForText("3/3");
    EXPECT_TRUE(player.CanTap("ForgeButton"));
    // A new category has no schematic chosen yet, so the button goes off although the sword could
    // be forged a moment ago.
    PickCategory("Helmet");
    EXPECT_FALSE(player.CanTap("ForgeButton"));
}

TEST_F(ForgeScreen, AFullInventoryKeepsTheButtonOffAndSaysSo) {
    Prepare(server::MakeRich);
    Prepare([](server::Player& owner) {
        // Leaves room for exactly one more piece, counted from the gear held at this moment: with
        // four pieces the limit is five, and the first forge fills it.
        owner.Arena.Inventory.InventoryLimit = static_cast<int>(owner.Arena.Inventory.Gear.size()) + 1;
    });
    Open();
    Choose("Weapon", kSwordOption);
    Strike();
    player.Tap("Result/Close");

    Choose("Weapon", kSwordOption);
    player.Wait(0.4f);
    EXPECT_TRUE(player.Sees("Your inventory is full"));
    player.Screenshot("forge_full");
    // The message passes, but the button must stay off for as long as the inventory is full.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("Your inventory is full"));
    EXPECT_FALSE(player.CanTap("ForgeButton"));
}

TEST_F(ForgeScreen, ARefusalChangesNothing) {
    Prepare(server::MakeRich);
    Open();
    Choose("Weapon", kSwordOption);
    Pick("Augment", 1);
    // The whole tab's text is compared, so a lost choice, a spent material or a moved completion
    // would each show up.
    const std::string before = player.Reads("GearTab");
    Refuse<KeshServer::ForgeItemRequest>();
    player.Tap("ForgeButton");
    player.WaitForText("Not now");
    EXPECT_EQ(player.Reads("GearTab"), before);
    EXPECT_TRUE(Manager().ForgeButton->IsInteractable());
}

TEST_F(ForgeScreen, EverySchematicOfEveryTierHasAPictureAndAFinishedTierOffersOnlyTheNext) {
    Prepare(server::MakeRich);
    Prepare([](server::Player& owner) {
        // One short of the goal, so that a single forge finishes tier 1.
        owner.Arena.Forging.ProgressionInTier = owner.Arena.Forging.TierProgressionGoal - 1;
    });
    Open();
    player.Tap("Choices/Category");
    player.ScreenshotAllSizes("forge_categories");
    player.TapText("Weapon", "Dropdown List");
    player.Tap("Choices/Schematic");
    player.ScreenshotAllSizes("forge_weapons");
    player.Tap("Item 0");
    Strike();
    player.Tap("Result/Close");
    EXPECT_EQ(player.Reads("Tier"), "Tier 2 Completion: 0%");
    EXPECT_FALSE(player.CanTap("Choices/Schematic"));

    size_t offered = 0;
    for (const int tier : {1, 2, 3}) {
        // The tier is set before the categories are gone through, as each SetValue fills the
        // schematic list for the tier of that moment.
        Forging().ArenaForgingProgression->CurrentTier = tier;
        for (int category = 0; category < std::ssize(Manager().CategoryDropdown->Options()); ++category) {
            Manager().CategoryDropdown->SetValue(category);
            for (const ui::DropdownOption& option : Manager().ItemDropdown->Options()) {
                EXPECT_TRUE(option.Picture) << "tier " << tier << ", category " << category;
                ++offered;
            }
        }
    }
    // Each schematic is offered once over the three tiers. If tier 2 still offered those of tier
    // 1, the sum would come out too high.
    EXPECT_EQ(offered, Forging().ArmorSchematics.size() + Forging().WeaponSchematics.size());
}

TEST_F(ForgeScreen, CopesWithGapsAndExcessInTheSchematics) {
    using enum KeshServer::ArmorEquipmentType;
    Prepare(server::MakeRich);
    // A goal of zero must read as 0% and not end in a division by zero.
    Prepare([](server::Player& owner) { owner.Arena.Forging.TierProgressionGoal = 0; });
    Open();
    EXPECT_EQ(player.Reads("Tier"), "Tier 1 Completion: 0%");
    // Helmets go from every tier, gloves only from the first: the helmet category can then not be
    // chosen at all, while gloves can be but offer an empty list.
    std::erase_if(Forging().ArmorSchematics, [](const auto& schematic) {
        return schematic->ArmorType == Helmet || (schematic->ArmorType == Gloves && schematic->Tier == 1);
    });
    for (const auto& schematic : Forging().WeaponSchematics) {
        // Five materials for four cells. With 100 of each in stock the four shown suffice, and
        // only the hidden fifth, which needs 101, keeps the button off.
        schematic->Materials = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 101}};
    }

    Choose("Weapon", 0);
    EXPECT_EQ(player.Reads("Materials"), "100/1 100/1 100/1 100/1");
    EXPECT_FALSE(player.CanTap("ForgeButton")) << "the material without a cell is short";

    player.Tap("Choices/Category");
    player.Step(2);
    EXPECT_FALSE(player.CanTap("Item 0")) << "no helmet in any tier";
    player.TapText("Gloves", "Dropdown List");
    EXPECT_TRUE(Manager().ItemDropdown->Options().empty());
}

}  // namespace
}  // namespace tavo
