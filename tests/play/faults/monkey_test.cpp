#include "tests/support/faults/monkey.h"

#include "core/scene_flow/tavo_scene_manager.h"
#include "engine/render/rendering.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "tests/support/faults/draws.h"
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

/// Of every four runs one starts as a new player with the tutorial ahead, and one in the lobby.
class MonkeyRun : public test::GameFixture, public testing::WithParamInterface<int> {
protected:
    void Begin() {
        showsTutorial = showsNews = GetParam() % 4 == 0;
        if (!showsTutorial) test::PrepareVeteran(*this);
        EnterTown();
        if (GetParam() % 4 == 1) player.Tap("Buttons/Arena");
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
    player.WaitUntil([] { return NetworkManager::Instance()->IsConnected() && !Hub().LoadingPanel->IsActive(); });
    EXPECT_TRUE(test::HudFollowsASoundMessage(*this));
    FindWayHome(monkey);
    test::ExpectTownAsAfterRestart(*this, test::Likeness::ThingsAndPlaces);
    // For --gtest_output: where it has been.
    for (const auto& [widget, taps] : monkey.Taps()) RecordProperty(widget, taps);
}

}  // namespace
}  // namespace tavo
