#include <algorithm>
#include <array>
#include <chrono>

#include "benchmarks/figure.h"
#include "engine/platform/files.h"
#include "tests/support/process.h"

namespace tavo::bench {
namespace {

/// By the wall clock, for a new player, with every frame drawn at 1280 × 720 by whatever OpenGL this machine has.
double SecondsToTheTown() {
    const test::TemporaryFolder folder;
    const test::Process server(
        {InstallFolder() / "bin/tavo-server", "--port", "0", "--web-port", "0", "--data-dir", "server"}, {},
        folder.Path());
    const test::Process::Texts command{
        InstallFolder() / "bin/tavo", "--verbose", "--user-id",           "newcomer", "--data-dir", "game", "--server",
        server.Printed("server "),    "--web",     server.Printed("web ")};

    const auto start = std::chrono::steady_clock::now();
    const test::Process game(command, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, folder.Path());
    game.Printed("The town is on the screen");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Figure kStartSeconds("start_seconds", AtMost(2), [] {
    std::array<double, 5> runs{};
    std::ranges::generate(runs, SecondsToTheTown);
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
});

}  // namespace
}  // namespace tavo::bench
