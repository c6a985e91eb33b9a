#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>

#include "benchmarks/figure.h"
#include "engine/platform/files.h"
#include "tests/support/process.h"

namespace tavo::bench {
namespace {

/// Of the last of `starts` with one data folder, by the wall clock, with every frame drawn at 1280 × 720.
double SecondsToTheTown(int starts) {
    const test::TemporaryFolder folder;
    const test::Process server(
        {InstallFolder() / "bin/tavo-server", "--port", "0", "--web-port", "0", "--data-dir", "server"}, {},
        folder.Path());
    const test::Process::Texts command{InstallFolder() / "bin/tavo",
                                       "--verbose",
                                       "--user-id=newcomer",
                                       "--data-dir=game",
                                       "--server=" + server.Printed("server "),
                                       "--web=" + server.Printed("web ")};
    double seconds = 0;
    for (int i = 0; i < starts; ++i) {
        const auto start = std::chrono::steady_clock::now();
        test::Process game(command, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, folder.Path());
        game.Printed("The town is on the screen");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game.Finish(SIGTERM);
    }
    return seconds;
}

double MedianStart(int starts) {
    std::array<double, 5> runs{};
    std::ranges::generate(runs, [starts] { return SecondsToTheTown(starts); });
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
}

// A first start shows the news, and behind that the town is built one building a frame.
const Figure kStartSeconds("start_seconds", AtMost(2), [] { return MedianStart(1); });
const Figure kRestartSeconds("restart_seconds", AtMost(2), [] { return MedianStart(2); });

}  // namespace
}  // namespace tavo::bench
