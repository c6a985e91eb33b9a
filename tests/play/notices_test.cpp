/*
 * Plays the shop's rewarded ads, the request for a rating and the news window. Store runs in both
 * orientations and compares the wallet before and after the ads, while Notices checks when a
 * window shows and how it fits the screen sizes. What the start of the town depends on, such as
 * showsNews, is set before EnterTown.
 */
#include "engine/platform/links.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout/rectangle.h"
#include "protocol/messages/account_requests.h"
#include "scenes/town_ui/town_layout.h"
#include "tests/support/either_way_up.h"
#include "tests/support/layout_audit.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/widget_search.h"

namespace tavo {
namespace {

class Store : public test::EitherWayUp {
protected:
    static constexpr int kCoolDownSeconds = 61;

    // Returns once the reward countdown is on screen, so the ad is running when the caller skips
    // it or waits for its end.
    void StartAd(std::string_view offer) {
        player.Tap(offer);
        player.WaitForText("Reward in", 1);
    }
};

TEST_P(Store, OnlyAnAdWatchedToItsEndPays) {
    const test::LogCapture log;
    EnterTown();
    // A copy from before the first ad: the skipped coin ad must leave the coins as they were, and
    // the diamond ad seen to its end must add 2.
    const KeshServer::Wallet before = ServerPlayer().Wallet;
    player.Tap("Buttons/Shop");
    player.Tap("StorePanel/Close");
    player.Tap("Buttons/Shop");
    EXPECT_EQ(log.Count("Analytics: OpenedShop"), 2);
    EXPECT_EQ(player.Reads("CoinValue"), "150");

    StartAd("CoinAd");
    player.Tap("AdPlacard/Skip");
    // Even a skipped ad starts the cool-down, and the two offers share it.
    EXPECT_FALSE(player.CanTap("DiamondAd"));
    EXPECT_TRUE(player.Sees("Available in: ", "DiamondAd"));
    player.Screenshot("store_waiting_" + Orientation());

    Skip(kCoolDownSeconds);
    StartAd("DiamondAd");
    player.WaitUntil([&] { return !player.SeesWidget("AdPlacard"); }, 10);
    player.Step(2);
    EXPECT_EQ(server.Requests<KeshServer::AdStartRequest>().size(), 2);
    EXPECT_EQ(Hub().LoggedUser->Wallet->Coins, before.Coins);
    EXPECT_EQ(Hub().LoggedUser->Wallet->Diamonds, before.Diamonds + 2);

    // A new start knows nothing of the cool-down, but the server does.
    EnterTown();
    // The empty update holds no waiting time or reward, so the value reads "-", the tap goes
    // through and the refusal has to come from the server.
    Hub().AdsUpdateData = std::make_shared<KeshServer::AdsUpdate>();
    player.Tap("Buttons/Shop");
    EXPECT_EQ(player.Reads("CoinValue"), "-");
    player.Tap("CoinAd");
    player.WaitForText("The next ad is ready in", 1);
    EXPECT_FALSE(player.SeesWidget("AdPlacard"));
}

TAVO_PLAY_EITHER_WAY_UP(Store);

class Notices : public test::GameFixture {};

TEST_F(Notices, TheRatingIsAskedForAgainLaterUntilItIsGiven) {
    const auto reach = [&](int level) {
        Prepare([level](server::Player& saved) { server::SetLevel(saved, level); });
        player.Step(2);
        return player.SeesWidget("RateUs");
    };
    EnterTown();
    std::vector<std::string> opened;
    // Collects the links in place of opening them, so that the count below can show that the
    // rating led to exactly one.
    SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(reach(6));
    player.ScreenshotAllSizes("rate_us");
    player.Tap("RateUs/Later");
    // Put off at 6, the question stays away at 8 and returns at 9. Level 12 is as far from 9
    // again, so its absence there comes from the rating given.
    EXPECT_FALSE(reach(8));
    ASSERT_TRUE(reach(9));
    player.Tap("RateUs/Star4");
    player.Step();
    EXPECT_TRUE(player.Sees("Thank you!"));
    player.Screenshot("rate_us_thanks");
    player.Wait(0.6f);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(reach(12));
}

TEST_F(Notices, TheNewsAndTheAdFitEveryScreen) {
    showsNews = true;
    EnterTown();
    player.WaitForText("Welcome to the island");
    player.ScreenshotAllSizes("news");
    player.Tap("News/Close");
    player.Tap("Buttons/Shop");
    player.Tap("CoinAd");
    player.Wait(2.5f);
    player.ScreenshotAllSizes("ad");
}

// Upright, the news keeps the band above the counters free, where the gains rise, as the panels do.
TEST_F(Notices, TheNewsLeavesTheGainsTheirBandUpright) {
    showsNews = true;
    EnterTown();
    player.WaitForText("Welcome to the island");
    int sizes = 0;
    for (const Vector2Int size : test::kScreenSizes) {
        if (size.x > size.y) continue;
        ++sizes;
        player.Resize(size.x, size.y);
        player.Wait(0.3f);
        const std::vector<SceneObject*> rooms = test::ObjectsAt("News/Room");
        ASSERT_FALSE(rooms.empty());
        const Rect room = ui::Rectangle::Of(*rooms.front()).ScreenRect();
        const Rect counters = test::ShownRectAt("Portrait/Counters");
        ASSERT_FALSE(room.IsEmpty() || counters.IsEmpty()) << size.x << "x" << size.y;
        // Screen y grows upwards, so this is the gap between the top of the counters and the lower
        // edge of the news, turned from pixels into dp; half a dp of shortfall is let through.
        EXPECT_GE((room.Min.y - counters.Max.y) / Screen::PixelsPerDp(), TownLayout::kGainsRoom - 0.5f)
            << size.x << "x" << size.y << ": the news's room " << test::Describe(room) << ", the counters "
            << test::Describe(counters);
    }
    EXPECT_EQ(sizes, test::SizesHeld(true));
    player.Resize(1280, 720);
}

}  // namespace
}  // namespace tavo
