#include <csignal>
#include <thread>

#include "engine/platform/files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/process.h"

namespace tavo {
namespace {

/// The game's and the server's own programs, on a virtual display with a real mouse.
class RealPrograms : public test::GameFixture {
protected:
    static constexpr Vector2Int kWindow{640, 360};

    // SDL never frees the error that D-Bus gives it on a display without a session bus.
    void SetUp() override { ASSERT_FALSE(WriteFileAtomically(folder.Path() / "leaks", "leak:libdbus-1\n")); }

    /// Where the login panel has `button`, from the window's top left corner.
    Vector2Int LoginButtonAt(std::string_view button) {
        options.Size = kWindow;
        options.Settings.erase("UserId");
        Start();
        player.WaitUntil([&] { return player.CanTap(button); });
        player.Wait(1);
        const Vector2 point = player.PointOf(button);
        Quit();
        return {point.x, kWindow.y - point.y};
    }

    test::Process Run(test::Process::Texts command) const {
        return {std::move(command),
                {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=leaks"},
                folder.Path()};
    }

    test::Process RunServer(const std::string& port) const {
        return Run({InstallFolder() / "bin/tavo-server", "--port", port, "--web-port", "0", "--data-dir", "server"});
    }

    std::string display;
};

TEST_F(RealPrograms, GoFromTheLoginPanelToTheFirstStateAndSurviveAKilledServer) {
    const Vector2Int button = LoginButtonAt("Play Games Login");
    test::Process screen = Run({"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-noreset"});
    display = ":" + screen.Printed("");

    test::Process firstServer = RunServer("0");
    const std::string port = firstServer.Printed("server 127.0.0.1:");
    test::Process game = Run({InstallFolder() / "bin/tavo", "--verbose", "--size", "640x360", "--data-dir", "game",
                              "--server", "127.0.0.1:" + port, "--web", firstServer.Printed("web ")});
    ASSERT_TRUE(game.WaitForOutput("Running")) << game.Output();

    for (int clicks = 0; clicks < 60 && game.Count("ButtonClick") == 0; ++clicks) {
        Run({"xdotool", "mousemove", std::to_string(button.x), std::to_string(button.y), "click", "1", "sleep", "0.3"})
            .Finish();
    }
    ASSERT_TRUE(game.WaitForOutput("user logged in")) << game.Output();
    ASSERT_TRUE(game.WaitForOutput(R"("$type":"DataUpdate")")) << game.Output();

    firstServer.Finish(SIGKILL);
    ASSERT_TRUE(game.WaitForOutput("disconnected")) << game.Output();
    const test::Process secondServer = RunServer(port);
    EXPECT_TRUE(game.WaitForOutput("user logged in", 2)) << game.Output();
    EXPECT_EQ(game.Count("\"local."), 0) << "no token is logged";
    EXPECT_EQ(game.Finish(SIGTERM), 0) << game.Output();
    screen.Finish(SIGTERM);
}

}  // namespace
}  // namespace tavo
