/*
 * Plays the news panel through the running game, with a local web host that serves a feed of one
 * article. The host answers on its own thread while the test rewrites the feed, so both take the
 * mutex. A test publishes an article, enters the town and expects the panel or its absence;
 * LastNewsId in the local settings carries what was seen from one start to the next.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "core/promotion/news_manager.h"
#include "engine/platform/http.h"
#include "engine/platform/local_settings.h"
#include "tests/support/game_fixture.h"

namespace tavo {
namespace {

/// The game with a web host whose feed the test writes.
class News : public test::GameFixture {
protected:
    News() {
        showsNews = true;
        host_.Get("/wp-json/acf/v3/posts", [this](const httplib::Request&, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            response.set_content(feed_, "application/json");
        });
        // The port is known only once the host is bound, so binding comes before the address is
        // stored and before the thread starts to serve.
        options.Settings["WebHost"] = fmt::format("http://127.0.0.1:{}", host_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { host_.listen_after_bind(); });
        while (!host_.is_running()) std::this_thread::yield();
    }

    // The game quits first, while its host still answers. The host must then be stopped, because
    // the thread's destructor joins and would otherwise wait forever for the listening loop to
    // end.
    ~News() override {
        Quit();
        host_.stop();
    }

    void Publish(int id, bool persistent = false, const std::string& picture = {}) {
        const std::scoped_lock lock(mutex_);
        // Doubled braces are literal ones in fmt, and a bool is written as true or false, which is
        // valid JSON.
        feed_ = fmt::format(
            R"([{{"acf": {{"TavoNewsId": {}, "TavoNewsTitle": "Harvest fair", "TavoNewsPersistent": {}, "TavoNewsImageURL": "{}"}}}}])",
            id, persistent, picture.empty() ? server.WebAddress() + "/tavoAssets/avatars/0.jpeg" : picture);
    }

    void ExpectNewsAtStart() {
        EnterTown();
        player.WaitForText("Harvest fair");
        player.Tap("News/Close");
        EXPECT_FALSE(NewsManager::Instance()->IsNewsPanelOpen());
    }

    void ExpectNoNewsAtStart(int lastNewsId) {
        EnterTown();
        // More round trips than the feed and its picture take.
        for (int trip = 0; trip < 3; ++trip) {
            bool answered = false;
            // Just the end of the round trip matters, not the answer. The callback has to run for
            // failed requests too, since this also runs with the host stopped.
            Http::Get(options.Settings["WebHost"], [&](const HttpResponse&) { answered = true; });
            player.WaitUntil([&] { return answered; });
        }
        player.WaitUntil([&] { return LocalSettings::GetInt("LastNewsId", -1) == lastNewsId; });
        EXPECT_FALSE(NewsManager::Instance()->IsNewsPanelOpen());
    }

    void StopHost() {
        host_.stop();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::string feed_;
    httplib::Server host_;
    std::jthread thread_;
};

TEST_F(News, AnArticleShowsOnceUnlessItIsPersistent) {
    Publish(12);
    ExpectNewsAtStart();
    ExpectNoNewsAtStart(12);
    Publish(12, /*persistent=*/true);
    ExpectNewsAtStart();
}

TEST_F(News, ATestArticleIsForDevelopersOnly) {
    Publish(NewsArticle::kTestId, /*persistent=*/true);
    // The article is persistent, yet it stays hidden outside development.
    ExpectNoNewsAtStart(-1);
    options.Development = true;
    Start();
    player.WaitUntil([] { return NewsManager::Instance()->IsNewsPanelOpen(); });
}

TEST_F(News, TheTownOpensWithoutNewsWhenThePictureOrTheHostFails) {
    // This address answers with the feed's JSON, which is no picture. The article is still
    // recorded as seen, and so is the next one, whose picture is not a web address.
    Publish(1, false, options.Settings["WebHost"] + "/wp-json/acf/v3/posts");
    ExpectNoNewsAtStart(1);
    Publish(2, false, "file:///etc/hostname");
    ExpectNoNewsAtStart(2);
    Publish(3);
    StopHost();
    // Article 3 never arrives, so the record stays at 2.
    ExpectNoNewsAtStart(2);
}

}  // namespace
}  // namespace tavo
