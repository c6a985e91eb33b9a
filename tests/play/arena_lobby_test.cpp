/*
 * Plays the arena lobby by tapping its widgets, then compares what the screen reads, what the
 * model on stage wears and what the server has stored. Tests that edit the hero go in through
 * OpenCharacterTab, which enters the lobby before it picks the tab. Those that care about saving
 * count the update requests before and after their taps. The dresser is looked up again through
 * Lobby after each change, because another model may stand on stage by then.
 */
#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "protocol/messages/arena_requests.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

class LobbyScreenPlay : public test::LobbyFixture {
public:
    void OpenCharacterTab() {
        EnterLobby();
        player.Tap("Tabs/Character");
    }

    // Counts requests as they reach the server, so a refused save counts as well, and so does the
    // one that stores a hero's first look.
    size_t Saves() const { return server.Requests<KeshServer::UpdateCharacterRequest>().size(); }

    // Pose 0 is the view with the editor closed and pose 1 the view with it open. The camera takes
    // time to travel, so callers wait some tenths of a second before they ask.
    static bool CameraIsAt(int pose) {
        const ArenaUI& screen = *Lobby().ArenaUIMan;
        return glm::distance(screen.ArenaCamera->Position(), screen.CameraPositions.at(pose)->Position()) < 0.001f;
    }
};

TEST_F(LobbyScreenPlay, FitsEveryScreen) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 8); });
    EnterLobby();
    player.Wait(1);
    player.ScreenshotAllSizes("lobby_battle");
    player.Tap("Tabs/Character");
    player.ScreenshotAllSizes("lobby_character");
    player.Tap("EditAppearance");
    player.Wait(0.4f);
    player.ScreenshotAllSizes("lobby_appearance");
}

TEST_F(LobbyScreenPlay, SpendsTakesBackConfirmsAndResetsAttributePoints) {
    OpenCharacterTab();
    const KeshServer::CharacterAttributes before = *SavedHero().BaseAttributes;
    // With 10 points in total and 4 spent this is 6, and one tap on Increase must then read 5.
    const int points = before.TotalPoints - before.PointsSpent;
    const int health = Lobby().SpawnedChar->MaxHealth;
    EXPECT_FALSE(player.CanTap("Attributes/Confirm"));

    player.Tap("Strength/Increase");
    EXPECT_EQ(player.Reads("AvailPoints"), fmt::format("Available Points: {}", points - 1));
    // A point still unconfirmed can be taken back only from the attribute that received it.
    EXPECT_FALSE(player.CanTap("Intellect/Decrease"));
    player.Tap("Strength/Decrease");
    EXPECT_FALSE(player.CanTap("Strength/Decrease"));
    EXPECT_FALSE(player.CanTap("Attributes/Confirm"));

    // Uses up what is left, so no other attribute can be raised afterwards.
    for (int i = 0; i < points; ++i) player.Tap("Vitallity/Increase");
    EXPECT_FALSE(player.CanTap("Dexterity/Increase"));
    player.Tap("Attributes/Confirm");
    player.Step(3);
    EXPECT_EQ(SavedHero().BaseAttributes->Vitality, before.Vitality + points);
    EXPECT_GT(Lobby().SpawnedChar->MaxHealth, health);
    EXPECT_EQ(player.Reads("HealthValue"), std::to_string(Lobby().SpawnedChar->MaxHealth));
    for (const char* hidden : {"AvailPoints", "Attributes/Confirm", "Strength/Increase", "Vitallity/Decrease"}) {
        EXPECT_FALSE(player.SeesWidget(hidden)) << hidden;
    }
    player.ScreenshotAllSizes("lobby_character_spent");

    // Reset gives back the points spent before this test too, hence the comparison with
    // TotalPoints rather than with the points that were free at the start.
    player.Tap("Attributes/Reset");
    player.WaitForText(fmt::format("Available Points: {}", before.TotalPoints));
    EXPECT_EQ(SavedHero().BaseAttributes->Vitality, 1);
}

TEST_F(LobbyScreenPlay, SavesANewLookAndGenderAndShowsThemAgainAfterARestart) {
    OpenCharacterTab();
    const KeshServer::CharacterAppearance drawn = *SavedHero().Appearance;
    ASSERT_NE(drawn.SelectedSkinId, kNoItem) << "a hero's first look is saved as it is drawn";
    const size_t saves = Saves();

    player.Tap("EditAppearance");
    player.Tap("Gender/Female");
    EXPECT_FALSE(player.SeesWidget("Features/Beard"));
    EXPECT_TRUE(player.SeesWidget("Female/Highlight"));
    // Inactive objects are included, so a former model that was merely hidden after the change of
    // gender would be counted here.
    EXPECT_EQ(FindComponents<CharacterBehaviour>(Search::IncludeInactive).size(), 1U);
    for (const char* arrow : {"Skin/Next", "Hair/Previous", "Color/Next", "DecalOne/Next"}) player.Tap(arrow);
    const std::string labels = player.Reads("Features/Skin") + player.Reads("Features/Hair");
    const std::vector<int> worn = Lobby().ArenaUIMan->CharDresser->EquipedArmorIds;
    player.Wait(0.3f);
    EXPECT_TRUE(CameraIsAt(1));
    // Trying out looks sends nothing; the server hears of them when Save is tapped.
    EXPECT_EQ(Saves(), saves);
    player.Screenshot("lobby_heroine");

    player.Tap("Editor/Save");
    player.Wait(0.4f);
    EXPECT_TRUE(CameraIsAt(0));
    const KeshServer::CharacterAppearance saved = *SavedHero().Appearance;
    EXPECT_FALSE(saved.Male);
    EXPECT_NE(saved.SelectedSkinId, drawn.SelectedSkinId);
    EXPECT_NE(saved.SelectedHairColorId, drawn.SelectedHairColorId);

    OpenCharacterTab();
    player.Tap("EditAppearance");
    EXPECT_EQ(Lobby().ArenaUIMan->CharDresser->EquipedArmorIds, worn);
    EXPECT_EQ(player.Reads("Features/Skin") + player.Reads("Features/Hair"), labels);
    player.Tap("Tabs/Character");
    player.Wait(0.4f);
    EXPECT_TRUE(CameraIsAt(0));
    EXPECT_TRUE(player.CanTap("EditAppearance"));
}

TEST_F(LobbyScreenPlay, ALookLeftUnsavedThroughATabGivesWayToTheSavedOne) {
    OpenCharacterTab();
    const CharacterDresser& before = *Lobby().ArenaUIMan->CharDresser;
    // Copied now, because the reference above may not outlive the model once the edits begin.
    const std::vector<int> worn = before.EquipedArmorIds;
    const int color = before.HairColorIndex;
    const size_t saves = Saves();
    player.Tap("EditAppearance");
    const std::string labels = player.Reads("Editor/Features");
    player.Screenshot("lobby_look_saved");

    for (const char* tab : {"Tabs/Character", "Tabs/Skills", "Tabs/Battle"}) {
        player.Tap("Tabs/Character");
        player.Tap("EditAppearance");
        for (const char* arrow : {"Skin/Next", "Hair/Previous", "Color/Next", "DecalOne/Next"}) player.Tap(arrow);
        // Shows that the arrows did change the outfit; without this the checks after the tab could
        // pass with nothing to undo.
        ASSERT_NE(Lobby().ArenaUIMan->CharDresser->EquipedArmorIds, worn);
        player.Tap(tab);
        const CharacterDresser& shown = *Lobby().ArenaUIMan->CharDresser;
        EXPECT_EQ(shown.EquipedArmorIds, worn) << tab;
        EXPECT_EQ(shown.HairColorIndex, color) << tab;
        // The screen must hold the dresser of the model on stage, not that of a model it has
        // replaced.
        EXPECT_EQ(&shown, Lobby().SpawnedChar->Object().Get<CharacterDresser>()) << tab;
        // Building a string makes this compare the text, where two plain pointers would compare
        // addresses.
        if (tab == std::string("Tabs/Character")) player.ScreenshotAllSizes("lobby_look_left");
    }
    player.Tap("Tabs/Character");
    player.Tap("EditAppearance");
    EXPECT_EQ(player.Reads("Editor/Features"), labels);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(LobbyScreenPlay, ARefusedSaveKeepsTheModelAndIsNotLoggedAsSaved) {
    OpenCharacterTab();
    const Ref<CharacterBehaviour> model = Lobby().SpawnedChar;
    const size_t saves = Saves();
    Refuse<KeshServer::UpdateCharacterRequest>();
    const test::LogCapture log;
    for (const char* button : {"Strength/Increase", "Attributes/Confirm", "EditAppearance", "Editor/Save"})
        player.Tap(button);
    player.Step(3);
    // One request comes from Confirm and one from the editor's Save; both arrive and both are
    // refused.
    EXPECT_EQ(Saves(), saves + 2);
    EXPECT_TRUE(model);
    EXPECT_EQ(log.Count("Character Saved"), 0);
}

TEST_F(LobbyScreenPlay, NeverSavesOverAHeroThatTheServerHasNotSent) {
    EnterTown();
    // Emptied in town, before the arena loads, so the lobby has to open without a hero or an
    // inventory.
    Hub().ArenaData->ArenaChar = nullptr;
    Hub().ArenaData->Inventory = nullptr;
    player.Tap("Arena");
    WaitForScene(TavoScenes::ArenaMain);
    for (const char* button : {"Tabs/Character", "Attributes/Reset", "GearButtons/MainHand"}) player.Tap(button);
    EXPECT_TRUE(player.Sees("Nothing fits"));
    // Compared with zero, not with a baseline, so that a save made while the lobby opens fails the
    // test as well.
    EXPECT_EQ(Saves(), 0U);
}

TEST_F(LobbyScreenPlay, StartsOnItsOwnWithAMadeUpHero) {
    // Starts straight in the lobby without passing through the town; the taps then visit the tabs,
    // and none of them may send a save.
    options.Development = true;
    options.Scene = "lobby";
    Start();
    for (const char* button : {"BattleTab/Fight", "Tabs/Skills", "Tabs/Gear", "Tabs/Character", "Attributes/Reset"})
        player.Tap(button);

    EXPECT_TRUE(Lobby().SpawnedChar);
    EXPECT_EQ(Saves(), 0U);
}

}  // namespace
}  // namespace tavo
