#include "tests/support/faults/monkey.h"

#include "base/constants.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "engine/platform/local_settings.h"
#include "engine/render/rendering.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "tests/support/faults/draws.h"
#include "tests/support/faults/screens.h"
#include "tests/support/faults/veteran.h"
#include "tests/support/game_fixture.h"
#include "tests/support/soak.h"

namespace tavo {
namespace {

/// The long form makes 200,000 actions in all.
int MonkeyRuns() {
    return test::Soaking() ? 80 : 4;
}

int ActionsPerRun() {
    return test::Soaking() ? 2500 : 250;
}

/// The local sign-in services take "player" for the one who signs in; this links both to the veteran's account.
void LinkSignInsToTheVeteran() {
    for (const char* provider : {"PlayGames", "Facebook"}) {
        LocalSettings::SetText(fmt::format("LocalAuth.{}.player", provider), test::GameRig::kAccount);
    }
}

/// Of every four runs one starts as a new player with the tutorial ahead, one in the lobby, one as a veteran who has
/// asked to be reminded of the rating at the level reached, and one signed out.
class MonkeyRun : public test::GameFixture, public testing::WithParamInterface<int> {
protected:
    void Begin() {
        const int kind = GetParam() % 4;
        showsTutorial = showsNews = kind == 0;
        if (!showsTutorial) test::PrepareVeteran(*this);
        if (kind == 3) {
            options.Settings.erase("UserId");
            Start(LinkSignInsToTheVeteran);
            player.WaitUntil([] { return Hub().LoginPanel->IsActive(); });
            return;
        }
        EnterTown([kind] {
            if (kind == 2) LocalSettings::SetInt(Constants::Prefs::RateUs::ShowAtLevel, test::kVeteranLevel);
        });
        if (kind == 1) WatchABattle();
    }

    /// The monkey would leave a battle long before it ends, so a first one is watched through to the result.
    void WatchABattle() {
        constexpr int kPatience = 1000;
        constexpr float kFrameSeconds = 0.3f;
        player.Tap("Buttons/Arena");
        test::WaitForScene(player, TavoScenes::ArenaMain);
        player.Tap("BattleTab/Fight");
        test::WaitForScene(player, TavoScenes::ArenaDungeon1);
        for (int frame = 0; !player.CanTap("Result/Lobby"); ++frame) {
            if (frame == kPatience) throw test::PlayError("The battle has no end");
            Engine::Current().Step(kFrameSeconds);
        }
    }

    /// A player who has been shown the login panel signs in, and waits for the town, so that the state that the
    /// server sends on signing in cannot arrive after the HUD is tried.
    void SignIn() {
        if (!Hub().LoginPanel->IsActive()) return;
        player.Tap("Play Games Login");
        WaitForTown();
    }

    void MakeServerMoody() {
        server.Intercept([moods = Random(random.Next())](server::Exchange& exchange) mutable {
            const int mood = moods.Range(0, 10);
            exchange.Held = mood < 2;
            if (KeshServer::As<KeshServer::AuthRequest>(exchange.Request)) return;
            if (mood == 2) exchange.Refuse("Not now");
            if (mood == 3) exchange.Drop();
        });
    }

    void StirTheWorld() {
        if (test::OneIn(8, random)) server.ReleaseHeldReplies();
        if (test::OneIn(150, random)) server.CutConnections();
        if (test::OneIn(200, random)) Skip(random.Range(1, 3600));
        if (test::OneIn(20, random)) Rendering::PlanFrame();
    }

    /// Fails if a lost reply or an odd order of touches has left the player locked out of the town.
    void FindWayHome(test::Monkey& monkey) {
        constexpr int kPatience = 400;
        const auto isHome = [&] {
            return player.CanTap("Buttons/Settings") && !TavoSceneManager::Instance()->IsChangingScene();
        };
        for (int action = 0; !isHome(); ++action) {
            if (action == kPatience) throw test::PlayError("There is no way back to the town");
            if (player.CanTap("ArenaTop/Leave")) {
                player.TapAt(player.PointOf("ArenaTop/Leave"));
            } else {
                monkey.Act();
            }
        }
    }

    Random random{~test::SeedOfRun(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::Range(0, MonkeyRuns()));

TEST_P(MonkeyRun, LeavesTheGameConnectedAndPlayable) {
    Begin();
    MakeServerMoody();
    test::Monkey monkey(player, test::SeedOfRun(GetParam()));
    for (int action = 0; action < ActionsPerRun(); ++action) {
        monkey.Act();
        StirTheWorld();
    }

    server.Intercept({});
    server.ReleaseHeldReplies();
    SignIn();
    player.WaitUntil([] { return NetworkManager::Instance()->IsConnected() && !Hub().LoadingPanel->IsActive(); });
    EXPECT_TRUE(test::HudFollowsASoundMessage(*this));
    FindWayHome(monkey);
    test::ExpectTownAsAfterRestart(*this, test::Likeness::ThingsAndPlaces);
    // For --gtest_output: where it has been.
    for (const auto& [widget, taps] : monkey.Taps()) RecordProperty(widget, taps);
}

}  // namespace
}  // namespace tavo
