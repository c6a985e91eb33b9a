/*
 * Runs the game in a real window. RunInWindow sets up signals, window, app and sound, then steps
 * the app once per turn of its loop, while the drawing is left to a handler of the engine's Draw
 * phase. Loop and handler share frameStart, from which both the step's length and the frame's
 * timing are worked out.
 */
#include "app/frame_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <utility>

#include "app/app.h"
#include "core/hub/static_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/platform/environment.h"
#include "engine/platform/frame_timing.h"
#include "engine/platform/links.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"

namespace tavo {
namespace {

using WallClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A signal handler can reach nothing but a global.
std::atomic<bool> quitSignalled = false;

void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { quitSignalled = true; };
    // Lets system calls that support it resume after a signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // By default, writing to a connection that the other end has closed would end the process; now
    // the write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
}

void ShowFrame(Window& window, WallClock::time_point frameStart) {
    Rendering::DrawToWindow();
    const WallClock::time_point drawn = WallClock::now();
    window.Present();
    // Both are wall-clock times: the second is how long Present took, not a measurement by the GPU
    // itself.
    ReportFrameTiming({.CpuFrameTime = Milliseconds(drawn - frameStart).count(),
                       .GpuFrameTime = Milliseconds(WallClock::now() - drawn).count()});
}

}  // namespace

void RunInWindow(const Options& options) {
    QuitOnSignals();
    // Declared before the app, so that it is destroyed after it.
    Window window("Tavo", options.Size);
    App app(options);
    Screen::SetWindowTurner([&window](glm::ivec2 pixels) { return window.Turn(pixels); });
    SetLinkOpener(OpenInBrowser);
    EngineState<AudioOutput>().Open();
    window.Poll();
    app.LoadFirstScene();
    Log::Info("Running at {}x{}, with the data in {}", Screen::Width(), Screen::Height(), DataFolder().string());

    WallClock::time_point frameStart = WallClock::now();
    bool townShown = false;
    Engine::Current().On(FramePhase::Draw).Add([&] {
        if (!window.IsVisible()) return;
        ShowFrame(window, frameStart);
        const StaticManager* hub = StaticManager::Existing();
        // The exchange is reached only once FirstTimeDone holds, and returns true from its second
        // call on, so the line is logged once.
        if (hub && hub->FirstTimeDone && !std::exchange(townShown, true)) Log::Info("The town is on the screen");
    });
    while (!quitSignalled && window.Poll()) {
        // Starts at 10.000 s and 10.016 s give a step of 0.016 s. The new start is stored before
        // Step, so that the Draw handler measures from this frame.
        const WallClock::time_point lastStart = std::exchange(frameStart, WallClock::now());
        app.Step(std::chrono::duration<float>(frameStart - lastStart).count());
        window.WaitForRefresh();
    }
}

}  // namespace tavo
