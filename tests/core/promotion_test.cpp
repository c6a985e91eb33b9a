/*
 * Tests ads, the rating dialog and links in text inside the running game, on small screens built
 * for each case, and the news parser on plain strings. What would leave the game is caught on the
 * way: CountingAds counts loads and shows without answering, and RecordLinks collects addresses
 * instead of opening them. The ad test therefore plays the ad service itself and calls the
 * listener methods in turn: load failed, loaded, ended.
 */
#include "base/server_time.h"
#include "core/promotion/ads_manager.h"
#include "core/promotion/news_feed.h"
#include "core/promotion/rate_us_dialog.h"
#include "core/promotion/text_link_clicker.h"
#include "engine/platform/links.h"
#include "engine/platform/local_settings.h"
#include "protocol/messages/account_requests.h"
#include "scenes/kit/kit.h"
#include "services/services.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

using namespace kit;

/// The managers with bare widgets of their own, over the running game.
class Promotion : public test::GameFixture {
protected:
    // The name "Bare" starts the path of each widget in it, as in "Bare/Ad".
    static void Show(Nodes widgets) { Screenful("Bare", 2000, std::move(widgets)).Build(); }

    void RecordLinks() {
        SetLinkOpener([this](const std::string& url) { opened.push_back(url); });
    }

    std::vector<std::string> opened;
    test::LogCapture log;
};

/// Answers nothing by itself.
struct CountingAds : AdsService {
    void Initialise(const std::string&, bool, Ref<AdsListener>) override {}
    void Load(const std::string&, Ref<AdsListener>) override { ++Loads; }
    void Show(const std::string&, Ref<AdsListener>) override { ++Shows; }

    int Loads = 0;
    int Shows = 0;
};

TEST_F(Promotion, AnAdNeedsALoadAndTheServersLeaveAndCountsOnlyWhenCompleted) {
    const auto service = std::make_shared<CountingAds>();
    EnterTown([&] { Services::Current().Ads = service; });
    AdsManager& ads = *AdsManager::Instance();
    Show({Art("Ad")
              .Size(200, 60)
              .OnClick(ads, &AdsManager::ShowRewardedAd, 1)
              .Bind(ads.AdButtons)
              .Add({Group("UnavailablePanel", {Label("UnavailableText")})})});
    ads.OnAdLoadFailed(ads.RewardedVideo, {});
    // A failed load is retried after kRetrySeconds; the extra 0.1 makes sure that moment has
    // passed, but not a second one.
    player.Wait(AdsManager::kRetrySeconds + 0.1f);
    EXPECT_EQ(service->Loads, 1);
    EXPECT_EQ(player.Reads("Bare/Ad"), "Available in: 1");

    ads.OnAdLoaded(ads.RewardedVideo);
    server.Intercept([](server::Exchange& exchange) { exchange.Refuse("Not now"); });
    player.Tap("Bare/Ad");
    // The ad is loaded, but the server refused, so nothing may be shown.
    EXPECT_EQ(service->Shows, 0);
    // An empty handler lets the server answer by itself again.
    server.Intercept({});
    player.Tap("Bare/Ad");
    player.Step();
    EXPECT_EQ(service->Shows, 1);
    EXPECT_FALSE(player.CanTap("Bare/Ad"));
    // Once shown, the button is blocked and counts down to the time the server set for the next
    // ad.
    EXPECT_EQ(player.Reads("Bare/Ad"), fmt::format("Available in: {}", ServerPlayer().NextAdAt - server.Now()));

    ads.OnAdEnded(ads.RewardedVideo, AdCompletion::Skipped);
    ads.OnAdEnded(ads.RewardedVideo, AdCompletion::Completed);
    player.Step();
    // Two ads ended but one request was sent: a skipped ad earns nothing and is not reported.
    EXPECT_EQ(server.Requests<KeshServer::AdCompletedRequest>().size(), 1);
}

TEST(NewsFeed, YieldsTheFirstArticleOrNothing) {
    // Keys match in any letter case, an id may be a number or a string, and a null title does no
    // harm. The first article wins, so 12 and not 13. An id with trailing text, a record that is
    // not an object, or a page that is not JSON yields nothing.
    const std::map<std::string_view, std::optional<int>> ids{
        {R"([{"ACF":{"tavonewsid":12,"TavoNewsTitle":null},"x":1},{"acf":{"TavoNewsId":13}}])", 12},
        {R"([{"acf":{"TavoNewsId":"-1"}}])", -1},
        {R"([{"acf":{"TavoNewsId":"12 monkeys"}}])", std::nullopt},
        {R"([{"acf":false}])", std::nullopt},
        {"[{}]", std::nullopt},
        {"[]", std::nullopt},
        {"<html>", std::nullopt},
    };
    for (const auto& [feed, id] : ids) {
        const std::optional<NewsArticle> article = ReadNewestArticle(feed);
        // Compares optionals, so that a missing article stays distinct from one whose id is -1.
        EXPECT_EQ(article ? std::optional(article->TavoNewsId) : std::nullopt, id) << feed;
    }
}

TEST_F(Promotion, OnlyFourOrFiveStarsLeadToTheStore) {
    Prepare([](server::Player& edited) { server::SetLevel(edited, 7); });
    EnterTown([&] { RecordLinks(); });
    RateUsDialog& dialog =
        *Owned<RateUsDialog>(
             "Rate",
             [](RateUsDialog& rate) {
                 // Buttons are stored from index 0, while OnStarPress counts from 1: star 3 is
                 // button 2.
                 return Row("", Repeat(5, [&](int i) { return Art("Star").Tappable().Bind(rate.StarButtons.at(i)); }))
                     .Add({Label("Main").Bind(rate.MainText), Label("Thanks").Bind(rate.ThankYouText)});
             })
             .Build()
             .Get<RateUsDialog>();

    dialog.OnRemindMeLater();
    // Asks again a number of levels later, counted from the player's level of 7.
    EXPECT_EQ(LocalSettings::GetInt("ShowAtLevel"), 7 + Hub().SharedAppSettings->RateUsSettings->ShowAgainAfter);
    // These two lie on either side of the limit. Five stars would not fit this loop, as
    // StarButtons.at(5) is out of range.
    for (const int stars : {3, 4}) {
        // The dialog hides itself after each rating, so it has to be shown again.
        dialog.Object().SetActive(true);
        dialog.OnStarPress(stars);
        EXPECT_FALSE(dialog.StarButtons.at(stars - 1)->IsInteractable());
        // Pressing star n disables its button, while the one after it stays available.
        EXPECT_TRUE(dialog.StarButtons.at(stars)->IsInteractable());
        player.Wait(0.6f);
        EXPECT_FALSE(dialog.Object().IsActive());
        // 3 - 3 = 0 links after three stars, 4 - 3 = 1 after four.
        EXPECT_EQ(opened.size(), stars - 3);
    }
    // A given rating replaces the level with -1, whereas a reminder stores a later level.
    EXPECT_EQ(LocalSettings::GetInt("ShowAtLevel"), -1);
}

TEST_F(Promotion, OnlyWebLinksInATextOpen) {
    Start([&] { RecordLinks(); });
    const auto line = [](const char* name, const char* text) {
        return Label(name, text).Centred().With<TextLinkClicker>();
    };
    Show({Column("Lines", {line("Plain", "no link"), line("File", R"(<link="file:///etc/passwd">unsafe</link>)"),
                           line("Web", R"(<link="https://tavo.example/a">readable</link>)")})});
    for (const char* name : {"Lines/Plain", "Lines/File", "Lines/Web"}) player.Tap(name);
    // All three lines were tapped. Plain text has no link, and the file address is ignored because
    // of its scheme.
    EXPECT_THAT(opened, testing::ElementsAre("https://tavo.example/a"));
}

}  // namespace
}  // namespace tavo
