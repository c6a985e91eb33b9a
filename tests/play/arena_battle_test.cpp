/*
 * Plays whole arena rounds through the interface, from the lobby's Fight button through the versus
 * screen, the battle and its title to the result, then on to another battle or back out. The
 * fixture's player taps and looks while its server answers, holds or refuses the battle request.
 * Requests add up over a test, so counts and indexes include the earlier ones. Several tests end
 * by checking that nothing of the overlay still shows.
 */
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/hub/result/arena_loading_manager.h"
#include "base/number_formats.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "core/storage/storage_manager.h"
#include "protocol/messages/arena_requests.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

class BattleRoundPlay : public test::LobbyFixture {
public:
    using Request = KeshServer::InitiateBattleRequest;

    // The wait ends as the result's tween starts, so the further 1.6 seconds let it run on before
    // callers read its bars. The limit of 180 leaves room for a battle that is fought out.
    void WaitForResult() {
        player.WaitUntil([&] { return ArenaLoadingManager::Instance()->ArenaResultsTween.IsPlaying(); }, 180);
        player.Wait(1.6f);
    }

    // The cast gives null for any other kind of request, so only battle requests are held, until
    // ReleaseHeldReplies.
    void HoldBattleReplies() {
        server.Intercept(
            [](server::Exchange& exchange) { exchange.Held = KeshServer::As<Request>(exchange.Request) != nullptr; });
    }

    bool SeesOverlay() const {
        return player.SeesWidget("Versus") || player.SeesWidget("Result/Teams") || player.SeesWidget("Titles/Banner");
    }
};

TEST_F(BattleRoundPlay, FromTheTownThroughTwoBattlesAndBack) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 4); });
    EnterLobby();
    player.Tap("TeammateTwo/Class");
    player.Screenshot("lobby_classes");
    player.TapText("Guardian");
    const Ref<BattleManager> first = Fight();
    EXPECT_EQ(first->TeamA.back()->ArenaChar->CharacterClass, KeshServer::CharacterClasses::Guardian);
    WaitForResult();
    EXPECT_TRUE(player.Sees(Living(first->TeamB).empty() ? "Victory" : "Defeat"));
    const SceneObject& bar = *ArenaLoadingManager::Instance()->TeamBStatsHolders[1]->Find("DamageDone");
    const int dealt = first->BattleStats().GetDamageDone(first->TeamB[1]->PublicId());
    EXPECT_EQ(bar.Find<ui::Text>("Value")->GetText(), KeshServer::Utilities::ToMoneyFormat(dealt));
    // The bar's fill is a share of the highest value in the battle: 500 dealt where the highest is
    // 2000 fills 0.25, and 0.25 * 2000 gives 500 back, to within half a point.
    EXPECT_NEAR(bar.Find<ui::Image>("FillBar")->FillAmount * first->BattleStats().GetMaxValue(), dealt, 0.5);
    player.ScreenshotAllSizes("result");

    player.Tap("Result/PlayAgain");
    // The next battle uses the same scene, so waiting for the scene alone could be met by the old
    // one. The Ref turning null shows that the first battle is gone.
    player.WaitUntil([&] { return !first; });
    WaitForScene(TavoScenes::ArenaDungeon1);
    EXPECT_FALSE(SeesOverlay());
    const auto again = server.Requests<Request>().at(1);
    EXPECT_EQ(again->TeammateClassOne, KeshServer::CharacterClasses::None);
    EXPECT_EQ(again->TeammateClassTwo, KeshServer::CharacterClasses::Guardian);
    Wipe(FindComponent<BattleManager>()->TeamB);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Victory"));
    player.Screenshot("victory");

    WaitForResult();
    player.Tap("Result/Lobby");
    WaitForScene(TavoScenes::ArenaMain);
    EXPECT_EQ(player.Reads("TeammateTwo/Class"), "Guardian");
    player.Tap("Leave");
    WaitForScene(TavoScenes::Map);
    EXPECT_FALSE(SeesOverlay());
    EXPECT_TRUE(player.CanTap("Arena"));
}

TEST_F(BattleRoundPlay, TheVersusScreenShowsEveryHerosNameAvatarAndClass) {
    EnterLobby();
    ArenaLoadingManager& overlay = *ArenaLoadingManager::Instance();
    // Keeps the versus screen up while the avatars load and the pictures are taken.
    overlay.TeamsShownSeconds = 600;
    player.Tap("BattleTab/Fight");
    player.Wait(1);
    const KeshServer::ArenaBattleData& battle = *Hub().ArenaData->BattleData;
    for (const auto& [heroes, panels] : {std::pair(battle.TeamAlpha, overlay.TeamAProfileHolders),
                                         std::pair(battle.TeamBravo, overlay.TeamBProfileHolders)}) {
        for (size_t i = 0; i < heroes.size(); ++i) {
            EXPECT_TRUE(player.Sees(heroes[i]->PublicDets->DisplayName, panels[i]->Name()));
            const bool hasClass = heroes[i]->CharacterClass != KeshServer::CharacterClasses::None;
            // Compares two truths, so an icon that is white without a class fails just as a
            // missing one does.
            EXPECT_EQ(panels[i]->Find<ui::Image>("ClassIcon")->GetColor() == kWhite, hasClass);
            const ui::Image& avatar = *panels[i]->Find<ui::Image>("Profile/Image/ProfileImage");
            player.WaitUntil([&] { return avatar.GetSprite() != StorageManager::Instance()->DefaultAvatar; });
        }
    }
    player.ScreenshotAllSizes("versus");
}

TEST_F(BattleRoundPlay, LeavingDuringTheFightOrItsTitleLeavesNothingBehind) {
    Prepare([](server::Player& hero) { server::SetLevel(hero, 12); });
    EnterLobby();
    Fight();
    player.Wait(4);
    player.Tap("Leave");
    WaitForScene(TavoScenes::ArenaMain);

    Wipe(Fight().TeamA);
    player.Wait(0.8f);
    EXPECT_TRUE(player.Sees("Defeat"));
    player.Screenshot("defeat");
    player.Tap("Leave");
    WaitForScene(TavoScenes::ArenaMain);
    player.Wait(2);
    EXPECT_FALSE(SeesOverlay());
    // The lobby has one character of its own; a fighter that outlived its battle would raise the
    // count.
    EXPECT_EQ(FindComponents<CharacterBehaviour>().size(), 1U);
}

TEST_F(BattleRoundPlay, ADrawHasItsOwnTitleAndAHealAfterTheEndStillCounts) {
    EnterLobby();
    BattleManager& battle = Fight();
    battle.MatchEnded = true;
    battle.OnMatchEnded(true, true);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Draw"));
    EXPECT_FALSE(player.Sees("Victory"));
    player.Screenshot("draw");

    CharacterBehaviour& hero = *battle.TeamA.front();
    // The hero is healed straight after the battle is declared over, so the result must show this
    // heal and nothing else.
    hero.ReceiveHeal(12345, false, hero);
    WaitForResult();
    const SceneObject& bar = *ArenaLoadingManager::Instance()->TeamAStatsHolders[0]->Find("HealingDone");
    EXPECT_EQ(bar.Find<ui::Text>("Value")->GetText(), "12,345");
}

TEST_F(BattleRoundPlay, ARefusedFightLeavesThePlayerWhereTheyCanTryAgain) {
    EnterLobby();
    Refuse<Request>();
    player.Tap("BattleTab/Fight");
    player.Wait(0.3f);
    EXPECT_FALSE(SeesOverlay());

    server.Intercept({});
    Wipe(Fight().TeamB);
    WaitForResult();
    player.Screenshot("result_victory");
    Refuse<Request>();
    player.Tap("Result/PlayAgain");
    player.Wait(0.3f);
    // The refused request, the one that was fought and the second refusal.
    EXPECT_EQ(server.Requests<Request>().size(), 3U);
    EXPECT_TRUE(player.CanTap("Result/PlayAgain"));
}

TEST_F(BattleRoundPlay, ASlowReplyIsNotAskedForTwiceNorFollowedOnceThePlayerIsLeaving) {
    EnterLobby();
    HoldBattleReplies();
    // Each tap comes while the first reply is still held, so the second must send nothing and the
    // last must win over the reply.
    for (const char* button : {"BattleTab/Fight", "BattleTab/Fight", "Leave"}) player.Tap(button);
    server.ReleaseHeldReplies();
    player.Wait(3);
    EXPECT_EQ(server.Requests<Request>().size(), 1U);
    EXPECT_EQ(TavoSceneManager::Instance()->ActiveScene, TavoScenes::Map);
    EXPECT_FALSE(SeesOverlay());
}

TEST_F(BattleRoundPlay, ABattleThatCannotBeLoadedEndsInTheLobby) {
    EnterLobby();
    const test::LogCapture log;
    EngineState<Scenes>().Register(SceneAssetBundleLoader::BattleScenePath(),
                                   [](Scene&) { ui::FindSprite("missing/ring"); });
    player.Tap("BattleTab/Fight");
    // The test starts in the lobby's scene, so without this wait the next line could pass before
    // the battle began to load.
    player.WaitUntil([&] { return log.Count("missing/ring") > 0; });
    WaitForScene(TavoScenes::ArenaMain);
    EXPECT_TRUE(player.CanTap("BattleTab/Fight"));
}

}  // namespace
}  // namespace tavo
