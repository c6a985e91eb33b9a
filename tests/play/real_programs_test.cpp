#include <chrono>
#include <csignal>
#include <regex>
#include <thread>

#include "engine/platform/files.h"
#include "tests/support/faults/screens.h"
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
    /// From the square, where a new building starts, to the free land beyond the houses on its right.
    static constexpr Vector2 kToFreeLand{192, -64};

    /// Where a new player clicks.
    struct Route {
        Vector2 SignIn;
        Vector2 CloseNews;
        std::vector<Vector2> Walkthrough;
        Vector2 CloseWorkshop;
        Vector2 Build;
        Vector2 Cottage;
        Vector2 MoveHandle;
        Vector2 PlaceIt;
        Vector2 Arena;
        Vector2 Fight;
    };

    // SDL never frees the error that D-Bus gives it on a display without a session bus.
    void SetUp() override { ASSERT_FALSE(WriteFileAtomically(folder.Path() / "leaks", "leak:libdbus-1\n")); }

    /// Plays the first minutes in this process, where the widgets can be asked for their places.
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

        route.CloseWorkshop = tap("Close");
        route.Build = tap("Buttons/Build");
        route.Cottage = tap("Buildings/Building");
        player.WaitUntil([&] { return player.CanTap("Placement/Move"); });
        route.MoveHandle = player.PointOf("Placement/Move");
        player.Drag(route.MoveHandle, route.MoveHandle + kToFreeLand);
        EXPECT_TRUE(player.CanTap("ConfirmationPanel/Build")) << "the land there is taken";
        route.PlaceIt = tap("ConfirmationPanel/Build");

        route.Arena = tap("Buttons/Arena");
        test::WaitForScene(player, TavoScenes::ArenaMain);
        route.Fight = tap("BattleTab/Fight");
        Quit();
        return route;
    }

    test::Process Run(test::Process::Texts command) const {
        return {std::move(command),
                {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=leaks"},
                folder.Path()};
    }

    test::Process RunServer(const std::string& port, const std::string& webPort) const {
        return Run(
            {InstallFolder() / "bin/tavo-server", "--port", port, "--web-port", webPort, "--data-dir", "server"});
    }

    test::Process RunGame(const test::Process& host) const {
        return Run({InstallFolder() / "bin/tavo", "--verbose", "--size", fmt::format("{}x{}", kWindow.x, kWindow.y),
                    "--data-dir", "game", "--server", host.Printed("server "), "--web", host.Printed("web ")});
    }

    /// xdotool's words for a point of the game's, whose screen counts from the bottom.
    static std::pair<std::string, std::string> At(Vector2 point) {
        return {fmt::format("{:.0f}", point.x), fmt::format("{:.0f}", kWindow.y - point.y)};
    }

    /// Clicks until the game has logged `line` once more, however slowly it draws.
    bool ClickUntil(const test::Process& game, Vector2 point, std::string_view line) const {
        const int before = game.Count(line);
        for (int clicks = 0; clicks < 40 && game.Count(line) == before; ++clicks) {
            const auto [x, y] = At(point);
            Run({"xdotool", "sleep", "0.5", "mousemove", x, y, "click", "1", "sleep", "1"}).Finish();
        }
        return game.Count(line) > before;
    }

    /// Presses, moves in small steps and rests before lifting, so that even a slow frame sees where it ended.
    void DragBy(Vector2 from, Vector2 distance) const {
        constexpr int kSteps = 12;
        const auto [x, y] = At(from);
        test::Process::Texts command{"xdotool", "sleep", "1", "mousemove", x, y, "mousedown", "1", "sleep", "0.5"};
        for (int step = 1; step <= kSteps; ++step) {
            const auto [stepX, stepY] = At(from + distance * (static_cast<float>(step) / kSteps));
            command.insert(command.end(), {"mousemove", stepX, stepY, "sleep", "0.1"});
        }
        command.insert(command.end(), {"sleep", "1.5", "mouseup", "1", "sleep", "0.5"});
        Run(std::move(command)).Finish();
    }

    /// Xvfb names the display it took on a line of its own, after a complaint about each one that another server held.
    static std::string DisplayOf(const test::Process& screen) {
        static const std::regex kNumberLine{R"((?:^|\n)(\d+)\n)"};
        for (int waits = 0; waits < 600; ++waits) {
            const std::string output = screen.Output();
            if (std::smatch number; std::regex_search(output, number, kNumberLine)) return ":" + number[1].str();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("Xvfb named no display:\n" + screen.Output());
    }

    std::string display;
};

TEST_F(RealPrograms, PlayTheFirstMinutesSurviveAKilledServerAndKeepEverything) {
    const Route route = Rehearse();
    test::Process screen = Run({"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-noreset"});
    display = DisplayOf(screen);
    test::Process firstServer = RunServer("0", "0");
    test::Process game = RunGame(firstServer);
    ASSERT_TRUE(game.WaitForOutput("Running")) << game.Output();

    ASSERT_TRUE(ClickUntil(game, route.SignIn, "ButtonClick")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput("The town is on the screen")) << game.Output();
    ASSERT_TRUE(ClickUntil(game, route.CloseNews, "ButtonClick")) << game.Output();
    for (const Vector2 point : route.Walkthrough) ASSERT_TRUE(ClickUntil(game, point, "info Clicked")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput("OrderPlaced")) << game.Output();

    ASSERT_TRUE(ClickUntil(game, route.CloseWorkshop, "ButtonClick")) << game.Output();
    ASSERT_TRUE(ClickUntil(game, route.Build, "WindowOpen")) << game.Output();
    ASSERT_TRUE(ClickUntil(game, route.Cottage, "OnBuildingClicked")) << game.Output();
    DragBy(route.MoveHandle, kToFreeLand);
    ASSERT_TRUE(ClickUntil(game, route.PlaceIt, "PlacedBuilding")) << game.Output();
    const std::string site = game.Printed("Placing at (");

    // The second server takes both of the first one's ports, so that the game's web address still holds.
    const std::string port = firstServer.Printed("server 127.0.0.1:");
    const std::string web = firstServer.Printed("web ");
    firstServer.Finish(SIGKILL);
    ASSERT_TRUE(game.WaitForOutput("disconnected")) << game.Output();
    const test::Process secondServer = RunServer(port, web.substr(web.rfind(':') + 1));
    EXPECT_TRUE(game.WaitForOutput("user logged in", 2)) << game.Output();
    EXPECT_EQ(game.Count("\"local."), 0) << "no token is logged";

    // The lobby's Fight button lies where the town's Arena button was: one click too many would start the battle.
    ASSERT_TRUE(ClickUntil(game, route.Arena, "Arena bundle")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput("Character Saved")) << game.Output();
    ASSERT_TRUE(ClickUntil(game, route.Fight, "InitiateBattleRequest")) << game.Output();
    EXPECT_TRUE(game.WaitForOutput("The battle has ended")) << game.Output();
    EXPECT_EQ(game.Finish(SIGTERM), 0) << game.Output();

    test::Process nextDay = RunGame(secondServer);
    EXPECT_EQ(nextDay.Printed("user logged in"), game.Printed("user logged in"));
    EXPECT_TRUE(nextDay.WaitForOutput("The town is on the screen")) << nextDay.Output();
    EXPECT_GT(nextDay.Count(R"("CraOrd":[{)") + nextDay.Count(R"("CraIte":{"1")"), 0) << "the planks, ordered or made\n"
                                                                                      << nextDay.Output();
    const std::string x = site.substr(0, site.find(','));
    const std::string y = site.substr(site.find(' ') + 1, site.find(')') - site.find(' ') - 1);
    EXPECT_EQ(nextDay.Count(fmt::format(R"("Pos":{{"x":{},"y":{}}},"BuiNam":"Cottage")", x, y)), 1)
        << "the cottage at (" << site << "\n"
        << nextDay.Output();
    EXPECT_EQ(nextDay.Finish(SIGINT), 0) << nextDay.Output();
    screen.Finish(SIGTERM);
}

}  // namespace
}  // namespace tavo
