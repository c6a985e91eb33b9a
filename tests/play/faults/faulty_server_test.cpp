#include <algorithm>
#include <functional>
#include <mutex>
#include <numeric>

#include "arena/battle/flow/battle_manager.h"
#include "base/constants.h"
#include "engine/platform/local_settings.h"
#include "engine/render/rendering.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_data_update.h"
#include "protocol/wire/message_reader.h"
#include "tests/support/faults/draws.h"
#include "tests/support/faults/message_spoiler.h"
#include "tests/support/faults/monkey.h"
#include "tests/support/faults/screens.h"
#include "tests/support/faults/veteran.h"
#include "tests/support/lobby_fixture.h"
#include "tests/support/soak.h"

namespace tavo {
namespace {

using test::DrawFrom;
using test::OneIn;

/// Hands the client spoiled copies of what the local server sends, as if they had come from the socket.
class FaultyServer : public test::LobbyFixture {
protected:
    FaultyServer() {
        test::PrepareVeteran(*this);
        sound_ = test::SoundMessages(*this);
    }
    ~FaultyServer() override { server.Intercept({}); }

    /// From now on replies wait for DeliverReplies; `edit` may change them before.
    void HoldReplies(const std::function<void(const KeshServer::MessagePtr&)>& edit = {}) {
        server.Intercept([this, edit](server::Exchange& exchange) {
            exchange.Serve();
            if (exchange.Replies.empty()) return;
            exchange.Replies.back()->MessageGuid = exchange.Request->MessageGuid;
            if (edit) std::ranges::for_each(exchange.Replies, edit);
            const std::scoped_lock lock(mutex_);
            for (const auto& reply : std::exchange(exchange.Replies, {})) replies_.push_back(reply->ToJson());
        });
    }

    /// Spoils most, and swaps some for a message of any class; or has `spoil` spoil each.
    int DeliverReplies(const std::function<std::string(const std::string&)>& spoil = {}) {
        std::unique_lock lock(mutex_);
        const std::vector<std::string> replies = std::exchange(replies_, {});
        lock.unlock();
        for (const std::string& reply : replies) {
            if (spoil) {
                Deliver(spoil(reply));
            } else if (OneIn(5, random)) {
                const KeshServer::MessagePtr other = KeshServer::ReadMessage(DrawFrom(sound_, random));
                other->MessageGuid = KeshServer::ReadMessage(reply)->MessageGuid;
                Deliver(other->ToJson());
            } else {
                Deliver(OneIn(4, random) ? reply : test::SpoilMessage(reply, random));
            }
        }
        return static_cast<int>(replies.size());
    }

    /// A battle of spoiled heroes is fought, but one that is spoiled away would not be.
    std::string SpoilKeepingTheBattle(const std::string& reply) {
        constexpr int kAttempts = 20;
        const KeshServer::MessagePtr sound = KeshServer::ReadMessage(reply);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::string spoiled = test::SpoilMessage(reply, random);
            const KeshServer::MessagePtr message = KeshServer::ReadMessage(spoiled);
            const auto update = KeshServer::As<KeshServer::ArenaDataUpdate>(message);
            if (update && update->BattleData && message->MessageGuid == sound->MessageGuid) return spoiled;
        }
        return reply;
    }

    /// The messages that carry the whole state have the most to go wrong.
    void PushSpoiled() {
        const std::string& message = std::max(DrawFrom(sound_, random), DrawFrom(sound_, random),
                                              [](const auto& a, const auto& b) { return a.size() < b.size(); });
        Deliver(test::SpoilMessage(message, random));
    }

    void PushWithEachPartNull() { PushEachOf(test::WithEachPartNull); }
    void PushWithEachNumberExtreme() { PushEachOf(test::WithEachNumberExtreme); }

    /// Each of the copies that `vary` makes of each sound message, and the sound one after.
    void PushEachOf(std::vector<std::string> (*vary)(std::string_view)) {
        for (const std::string& message : sound_) {
            for (const std::string& copy : vary(message)) {
                Deliver(copy);
                player.Step(2);
            }
            Deliver(message);
        }
    }

    /// The player acts on what has arrived, and gets faulty answers.
    void TapThroughFaults(int messages) {
        test::Monkey monkey(player, random.Next());
        for (int message = 0; message < messages; ++message) {
            PushSpoiled();
            for (int tap = 0; tap < 2; ++tap) {
                monkey.TapWidget();
                DeliverReplies();
                LookOn();
            }
        }
    }

    /// Sends the sound state, and expects the client to show it.
    void ExpectRecovery() {
        server.Intercept({});
        Prepare([](server::Player&) {});
        WaitForTown();
        player.WaitUntil([] { return !TavoSceneManager::Instance()->IsChangingScene(); });
        EXPECT_TRUE(test::HudFollowsASoundMessage(*this));
        if (TavoSceneManager::Instance()->ActiveScene != TavoScenes::Map) return;
        // What stands keeps the size and the facing that it was spawned with, so places may differ.
        test::ExpectTownAsAfterRestart(*this, test::Likeness::Things);
    }

    void LookOn() {
        player.Step(2);
        Rendering::PlanFrame();
    }

    Random random{test::SeedOfRun(0)};

private:
    static void Deliver(const std::string& json) {
        if (!test::EndsTheConnection(KeshServer::ReadMessage(json))) NetworkManager::Instance()->ReceiveReplay(json);
    }

    std::vector<std::string> sound_;
    std::mutex mutex_;
    std::vector<std::string> replies_;
};

class FaultyServerOnScreen : public FaultyServer, public testing::WithParamInterface<test::GameScreen> {};

INSTANTIATE_TEST_SUITE_P(, FaultyServerOnScreen, testing::ValuesIn(test::GameScreens()),
                         [](const auto& run) { return run.param.Name; });

TEST_P(FaultyServerOnScreen, LeavesTheClientRunningAndListening) {
    const int visits = test::Soaking() ? 4 : 1;
    const int messages = test::Soaking() ? 30 : 6;
    random.Seed(random.Next() + std::accumulate(GetParam().Name.begin(), GetParam().Name.end(), 0U));
    for (int visit = 0; visit < visits; ++visit) {
        // What the screen asks for on opening is answered wrongly too.
        test::Open(*this, GetParam(), [this] { HoldReplies(); });
        DeliverReplies();
        if (test::Soaking() && visit == 0) {
            PushWithEachPartNull();
            PushWithEachNumberExtreme();
        }
        for (int message = 0; message < messages; ++message) {
            PushSpoiled();
            LookOn();
        }
        TapThroughFaults(messages);
        ExpectRecovery();
        Prepare(server::MakeRich);
    }
}

TEST_F(FaultyServer, EveryRecordAndListMayBeNull) {
    EnterTown();
    player.Turn();
    PushWithEachPartNull();
    ExpectRecovery();
}

TEST_F(FaultyServer, EveryNumberMayBeExtreme) {
    EnterTown();
    PushWithEachNumberExtreme();
    ExpectRecovery();
}

TEST_F(FaultyServer, ATownFollowsASpoiledSignIn) {
    for (int start = 0; start < (test::Soaking() ? 60 : 3); ++start) {
        HoldReplies();
        Start();
        player.WaitUntil([&] { return DeliverReplies() > 0; });
        for (int frame = 0; frame < 10; ++frame) LookOn();
        ExpectRecovery();
    }
}

TEST_F(FaultyServer, TheWalkthroughOutlastsSpoiledMessages) {
    showsTutorial = true;
    for (int start = 0; start < (test::Soaking() ? 8 : 1); ++start) {
        EnterTown([] { LocalSettings::Remove(Constants::Prefs::Tutorial::QuestTutorialIndex); });
        HoldReplies();
        TapThroughFaults(test::Soaking() ? 60 : 6);
        ExpectRecovery();
    }
}

/// Makes one team of a battle larger than three and the other smaller, each in turn, by leaving heroes out or
/// repeating them.
void MisfitTeams(const KeshServer::MessagePtr& reply, int battle, Random& random) {
    const auto update = KeshServer::As<KeshServer::ArenaDataUpdate>(reply);
    if (!update || !update->BattleData) return;
    KeshServer::ArenaBattleData& teams = *update->BattleData;
    const bool alphaLarger = battle % 2 == 0;
    for (auto* team : {&teams.TeamAlpha, &teams.TeamBravo}) {
        const bool larger = (team == &teams.TeamAlpha) == alphaLarger;
        const KeshServer::List<KeshServer::ArenaCharacter> heroes = *team;
        team->clear();
        if (heroes.empty()) continue;
        for (int size = larger ? random.Range(4, 6) : random.Range(0, 3); std::ssize(*team) < size;) {
            team->push_back(heroes[team->size() % heroes.size()]);
        }
    }
}

TEST_F(FaultyServer, ABattleOfSpoiledHeroesIsFoughtAndLeft) {
    constexpr float kResultSeconds = 3;
    for (int battle = 0; battle < (test::Soaking() ? 40 : 2); ++battle) {
        EnterLobby();
        HoldReplies([battle, teams = Random(random.Next())](const KeshServer::MessagePtr& reply) mutable {
            MisfitTeams(reply, battle, teams);
        });
        player.Tap("BattleTab/Fight");
        player.WaitUntil([&] {
            return DeliverReplies([this](const std::string& reply) { return SpoilKeepingTheBattle(reply); }) > 0;
        });
        for (int frame = 0; frame < 200; ++frame) {
            Engine::Current().Step(0.1f);
            if (frame % 10 == 0) LookOn();
        }
        // Most battles last longer; this one is won, so that its result is shown.
        if (const BattleManager* fight = FindComponent<BattleManager>(); fight && !fight->MatchEnded) {
            Wipe(fight->TeamB);
        }
        ExpectRecovery();
        player.WaitUntil([&] { return player.CanTap("Result/Lobby") || player.CanTap("ArenaTop/Leave"); });
        if (player.CanTap("Result/Lobby")) player.Wait(kResultSeconds);
        player.TapAt(player.PointOf(player.CanTap("Result/Lobby") ? "Result/Lobby" : "ArenaTop/Leave"));
        player.WaitUntil([&] { return player.CanTap("BattleTab/Fight") || player.CanTap("Buttons/Arena"); });
    }
}

}  // namespace
}  // namespace tavo
