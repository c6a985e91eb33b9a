/*
 * Puts avatar purchases, name changes, rewarded ads and the leaderboard to the server as requests.
 * Each test starts with a fresh player, whose 600 coins and 20 diamonds are the base of the
 * expected sums, and moves the clock by hand to reach cooldowns and expiry.
 */
#include "tests/server/server_test.h"

namespace tavo::server {
namespace {

using ServerAccountTest = ServerTest;

TEST_F(ServerAccountTest, AnAvatarIsPaidForOnceAndANameIsChecked) {
    ExpectRefused(BuyAndSetAvatarRequest(11), "Not enough diamonds");
    ExpectRefused(BuyAndSetAvatarRequest(12), "no such avatar");
    // Avatar 6 takes 10 of the 20 diamonds. Switching to 1 and back to 6 leaves the balance at 10,
    // so an owned avatar is not charged again.
    for (const int avatar : {6, 1, 6}) {
        const auto user = Do(BuyAndSetAvatarRequest(avatar)).LoggedUser;
        EXPECT_EQ(user->PublicDets->SelectedAvatar, avatar);
        EXPECT_EQ(user->Wallet->Diamonds, 10);
    }
    // Three and seventeen characters miss the range by one. The last two have a fitting length and
    // fail on markup and on being blank.
    for (const char* name : {"Abc", "Seventeen letters", "<b>Bold</b>", "     "}) {
        ExpectRefused(ChangeDisplayNameRequest(name), "4 to 16");
    }
    ExpectRefused(ChangeDisplayNameRequest("Rowan"), "taken");
    EXPECT_EQ(Do(ChangeDisplayNameRequest("Ada, 2nd")).LoggedUser->PublicDets->DisplayName, "Ada, 2nd");
    EXPECT_EQ(State().Arena.Hero.PublicDets->DisplayName, "Ada, 2nd");
}

TEST_F(ServerAccountTest, AnAdPaysOnceAndCoolsDown) {
    ExpectRefused(AdCompletedRequest(), "No ad");
    EXPECT_EQ(Do(AdStartRequest(AdType::Coins)).AdsUpdateData->NextAvailableTS, kTestEpoch + 60);
    EXPECT_EQ(Do(AdCompletedRequest()).LoggedUser->Wallet->Coins, 750);
    ExpectRefused(AdCompletedRequest(), "No ad");
    // The cooldown is shared: the coin ad holds back the diamond ad too.
    ExpectRefused(AdStartRequest(AdType::Diamonds), "ready in 60 s");
    Server.Advance(60);
    Do(AdStartRequest(AdType::Diamonds));
    EXPECT_EQ(Do(AdCompletedRequest()).LoggedUser->Wallet->Diamonds, 22);
}

TEST_F(ServerAccountTest, TheLargestTownLeadsTheBoardAndWinsItsPrize) {
    const auto board = [this] { return *Do(LeaderboardRequest()).LeaderboardData; };
    EXPECT_NE(board().ActiveLeaderboard->ViewEntries[0]->PublicDets->PublicId, State().Details.PublicId);
    Edit([](Player& player) { MakeLargeTown(player, 7, 100); });
    EXPECT_EQ(board().ActiveLeaderboard->ViewEntries[0]->PublicDets->PublicId, State().Details.PublicId);
    EXPECT_EQ(board().LastResults, nullptr);
    // The clock still stands at kTestEpoch, so the difference is exactly the time left.
    Server.Advance(board().ActiveLeaderboard->ExpirationTS - kTestEpoch);
    EXPECT_EQ(board().LastResults->Position, 0);
    EXPECT_EQ(State().Wallet.Diamonds, 20 + 50);
}

}  // namespace
}  // namespace tavo::server
