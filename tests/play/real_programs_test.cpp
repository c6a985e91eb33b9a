#include <csignal>

#include "engine/platform/files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/process.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

/// The game's and the server's own programs, on a virtual display with a real mouse.
class RealPrograms : public test::GameFixture {
protected:
    static constexpr Vector2Int kWindow{640, 360};
    static constexpr int kWalkthroughSteps = 6;

    /// Where a new player clicks.
    struct Route {
        Vector2 SignIn;
        Vector2 CloseNews;
        std::vector<Vector2> Walkthrough;
    };

    // SDL never frees the error that D-Bus gives it on a display without a session bus.
    void SetUp() override { ASSERT_FALSE(WriteFileAtomically(folder.Path() / "leaks", "leak:libdbus-1\n")); }

    /// Plays the first minute in this process, where the widgets can be asked for their places.
    Route Rehearse() {
        const auto tap = [this](std::string_view button) {
            player.WaitUntil([&] { return player.CanTap(button); });
            player.Wait(1);
            const Vector2 point = player.PointOf(button);
            player.TapAt(point);
            return point;
        };
        options.Size = kWindow;
        options.Settings.erase("UserId");
        showsNews = showsTutorial = true;
        Start();
        Route route{tap("Play Games Login"), tap("News/Close")};
        for (int step = 0; step < kWalkthroughSteps; ++step) {
            player.Wait(1.5f);
            player.TapAt(
                route.Walkthrough.emplace_back(FindComponent<TutorialPopUp>()->Blocker->ScreenRect().Centre()));
        }
        Quit();
        return route;
    }

    test::Process Run(test::Process::Texts command) const {
        return {std::move(command),
                {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=leaks"},
                folder.Path()};
    }

    test::Process RunServer(const std::string& port) const {
        return Run({InstallFolder() / "bin/tavo-server", "--port", port, "--web-port", "0", "--data-dir", "server"});
    }

    test::Process RunGame(const test::Process& host) const {
        return Run({InstallFolder() / "bin/tavo", "--verbose", "--size", fmt::format("{}x{}", kWindow.x, kWindow.y),
                    "--data-dir", "game", "--server", host.Printed("server "), "--web", host.Printed("web ")});
    }

    /// Clicks until the game has logged `line` once more, however slowly it draws.
    bool ClickUntil(const test::Process& game, Vector2 point, std::string_view line) const {
        const int before = game.Count(line);
        const std::string x = fmt::format("{:.0f}", point.x);
        const std::string y = fmt::format("{:.0f}", kWindow.y - point.y);
        for (int clicks = 0; clicks < 40 && game.Count(line) == before; ++clicks) {
            Run({"xdotool", "sleep", "0.5", "mousemove", x, y, "click", "1", "sleep", "1"}).Finish();
        }
        return game.Count(line) > before;
    }

    std::string display;
};

TEST_F(RealPrograms, PlayTheFirstMinuteSurviveAKilledServerAndKeepEverything) {
    const Route route = Rehearse();
    test::Process screen = Run({"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-noreset"});
    display = ":" + screen.Printed("");
    test::Process firstServer = RunServer("0");
    test::Process game = RunGame(firstServer);
    ASSERT_TRUE(game.WaitForOutput("Running")) << game.Output();

    ASSERT_TRUE(ClickUntil(game, route.SignIn, "ButtonClick")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput("The town is on the screen")) << game.Output();
    ASSERT_TRUE(ClickUntil(game, route.CloseNews, "ButtonClick")) << game.Output();
    for (const Vector2 point : route.Walkthrough) ASSERT_TRUE(ClickUntil(game, point, "info Clicked")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput("OrderPlaced")) << game.Output();

    const std::string port = firstServer.Printed("server 127.0.0.1:");
    firstServer.Finish(SIGKILL);
    ASSERT_TRUE(game.WaitForOutput("disconnected")) << game.Output();
    const test::Process secondServer = RunServer(port);
    EXPECT_TRUE(game.WaitForOutput("user logged in", 2)) << game.Output();
    EXPECT_EQ(game.Count("\"local."), 0) << "no token is logged";
    EXPECT_EQ(game.Finish(SIGTERM), 0) << game.Output();

    test::Process nextDay = RunGame(secondServer);
    EXPECT_EQ(nextDay.Printed("user logged in"), game.Printed("user logged in"));
    EXPECT_TRUE(nextDay.WaitForOutput("The town is on the screen")) << nextDay.Output();
    EXPECT_GT(nextDay.Count(R"("CraOrd":[{)") + nextDay.Count(R"("CraIte":{"1")"), 0) << "the planks, ordered or made\n"
                                                                                      << nextDay.Output();
    EXPECT_EQ(nextDay.Finish(SIGINT), 0) << nextDay.Output();
    screen.Finish(SIGTERM);
}

}  // namespace
}  // namespace tavo
