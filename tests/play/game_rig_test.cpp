/*
 * Holds the test rig to its timing: a reply arrives within one frame of its request, and the
 * server's clock keeps pace with the game through a skipped hour and a second EnterTown.
 */
#include "base/server_time.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/account_requests.h"
#include "tests/support/game_fixture.h"

namespace tavo {
namespace {

using Lockstep = test::GameFixture;

TEST_F(Lockstep, EveryRequestIsAnsweredInTheNextFrame) {
    EnterTown();
    int replies = 0;
    for (int asked = 1; asked <= 50; ++asked) {
        NetworkManager::Instance()->Send(KeshServer::LeaderboardRequest(), [&](const auto&) { ++replies; });
        player.Step();
        ASSERT_EQ(replies, asked);
    }
}

TEST_F(Lockstep, TheServersClockFollowsTheGameAcrossSkipsAndRestarts) {
    EnterTown();
    Skip(3600);
    // Processing goes by ticks, so its last time may trail the skipped hour by up to one tick.
    EXPECT_GE(Hub().Inventory->LastProcessingTime, kStartUtc + 3600 - Hub().SharedAppSettings->SecsPerTick);
    EnterTown();
    const int64_t before = server.Now();
    player.Wait(3);
    EXPECT_GE(before, kStartUtc + 3600);
    EXPECT_EQ(server.Now(), before + 3);
    EXPECT_NEAR(KeshServer::Utilities::GetCurrentTS(), server.Now(), 1);
}

}  // namespace
}  // namespace tavo
