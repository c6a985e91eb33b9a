/*
 * Runs the HTTP client against a small server on the local machine, and checks which addresses are
 * passed on to the browser. The fixture binds a free port, serves on its own thread, and lets one
 * route hang until the fixture is destroyed. Fetch turns the callback into a plain result by
 * stepping the engine until it arrives.
 */
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/links.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

using namespace std::chrono_literals;

class HttpClient : public test::EngineTest {
protected:
    HttpClient() {
        using httplib::Request;
        using httplib::Response;
        server_.Get("/hello", [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
        server_.Get("/moved", [](const Request&, Response& answer) { answer.set_redirect("/hello"); });
        server_.Get("/loop", [](const Request&, Response& answer) { answer.set_redirect("/loop"); });
        server_.Get("/file", [](const Request&, Response& answer) { answer.set_redirect(LocalFileUrl()); });
        // A shared future can be copied along with the handler, and one set_value releases every
        // request that waits on it.
        server_.Get("/slow", [ended = ended_.get_future().share()](const Request&, Response&) { ended.wait(); });
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known here. The constructor then
        // waits until the server runs, as requests and stop() rely on that.
        host = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~HttpClient() override {
        // Handlers still waiting must be released first, or the server could not finish and
        // joining its thread would hang.
        ended_.set_value();
        server_.stop();
    }

    static std::string LocalFileUrl() { return "file://" + AssetPath("settings.conf").string(); }

    HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
        std::optional<HttpResponse> response;
        Http::Get(url, [&response](const HttpResponse& got) { response = got; }, limits);
        // The callback writes to a local variable, so this must not return before it has run.
        // There is no limit of its own here: each request has to end by answer, error or timeout.
        for (; !response; Step()) std::this_thread::sleep_for(1ms);
        return *response;
    }

    std::string host;

private:
    std::promise<void> ended_;
    httplib::Server server_;
    // Declared last, so it is joined before the server and the promise go.
    std::jthread listener_;
};

TEST_F(HttpClient, FollowsRedirectsAndReportsErrorStatuses) {
    const HttpResponse moved = Fetch(host + "/moved");
    EXPECT_TRUE(moved.Succeeded());
    EXPECT_EQ(moved.Body, "hello");

    const HttpResponse missing = Fetch(host + "/missing");
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Status, 404);
}

TEST_F(HttpClient, ReadsNothingButTheWeb) {
    // A local file is refused both as the address itself and as the target of a redirect, and a
    // redirect to itself has to end in failure.
    for (const std::string& url : {LocalFileUrl(), host + "/file", host + "/loop", std::string()}) {
        const HttpResponse response = Fetch(url);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.Body, "") << url;
    }
}

TEST_F(HttpClient, KeepsToItsLimits) {
    // The body has 5 bytes, so a limit equal to the size still passes.
    EXPECT_TRUE(Fetch(host + "/hello", {.MaxBodyBytes = 5}).Succeeded());
    EXPECT_THAT(Fetch(host + "/hello", {.MaxBodyBytes = 4}).Error, testing::HasSubstr("larger"));
    EXPECT_FALSE(Fetch(host + "/slow", {.Timeout = 30ms}).Succeeded());
}

TEST_F(HttpClient, ASlowHostHoldsUpNeitherOtherRequestsNorTheExit) {
    // This request is still open when the test ends, and its callback must not run even then.
    Http::Get(host + "/slow", [](const HttpResponse&) { ADD_FAILURE() << "the slow host answered"; });
    EXPECT_TRUE(Fetch(host + "/hello").Succeeded());
}

using Links = test::EngineTest;

TEST_F(Links, OnlyWebAddressesReachTheBrowser) {
    const test::LogCapture log;
    std::vector<std::string> opened;
    SetLinkOpener([&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"https://tavo.example/a?b=$(c)", "HTTP://tavo.example", "file:///etc/passwd", "javascript:alert(1)", "--help",
          "", "https://", "https:///a", "https://a b", "https://a\n"}) {
        OpenLink(url);
    }
    // Two of the ten pass, unchanged and whatever the case of the scheme. The other eight lack a
    // web scheme or a host, or contain white space.
    EXPECT_THAT(opened, testing::ElementsAre("https://tavo.example/a?b=$(c)", "HTTP://tavo.example"));
    EXPECT_EQ(log.Count("Refused"), 8);
}

}  // namespace
}  // namespace tavo
