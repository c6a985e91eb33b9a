/*
 * Emulates several players on the game server, with one thread and one connector for each. Every
 * thread pauses, connects, signs in with the token at its own index and logs the events until the
 * run ends. The terminated flag, guarded by the mutex, ends a run: setting it wakes the paused
 * threads, and EndTestRun then joins them.
 */
#include "protocol/emulator/debug_ui.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/config.h"
#include "engine/scene/scenes.h"
#include "protocol/connection/game_client_connector.h"
#include "protocol/messages/account_requests.h"

namespace tavo {
namespace {

constexpr int kEmulatedClientVersion = 19;

}  // namespace

DebugUi::DebugUi()
    : GameServerIp(Config::Text("GameServerHost")),
      testUsers(Config::List("EmulatorTokens")),
      port_(GameClientConnector::ConfiguredPort()) {}

DebugUi::~DebugUi() {
    // Destroying a std::thread that is still joinable would terminate the program.
    EndTestRun();
}

void DebugUi::StartTestRun() {
    // The old threads must be joined before the flag is cleared, or one that had not yet seen it
    // would carry on into the new run.
    EndTestRun();
    {
        const std::scoped_lock lock(mutex_);
        terminated = false;
    }
    for (int index = 0; index < fakeUsers; ++index) SpawnedThreads.emplace_back(&DebugUi::EmulateTraffic, this, index);
}

bool DebugUi::IsTestRunning() const {
    const std::scoped_lock lock(mutex_);
    return !terminated && !SpawnedThreads.empty();
}

void DebugUi::EndTestRun() {
    DEBUG_1();
    // The mutex is not held here, since the threads need it in Pause to see the flag. The exchange
    // empties the list, so a second call joins nothing.
    for (std::thread& thread : std::exchange(SpawnedThreads, {})) thread.join();
}

void DebugUi::EmulateTraffic(int threadIndex) {
    constexpr Milliseconds kStartDelay{2000, 2200};
    constexpr Milliseconds kCheckDelay{500, 1000};

    Log::Info("thread: {} STARTED", threadIndex);
    if (Pause(kStartDelay)) {
        GameClientConnector connector(GameServerIp, port_);
        Subscribe(connector, threadIndex);
        // Nothing subscribes to OnReconnectDue here, so this loop is what connects again after a
        // drop.
        do {
            connector.ConnectAsync();
        } while (Pause(kCheckDelay));
        connector.DisconnectAndStop();
    }
    Log::Info("thread: {} terminated", threadIndex);
}

void DebugUi::Subscribe(GameClientConnector& connector, int threadIndex) const {
    connector.OnOpen.Add([this, &connector, threadIndex] {
        Log::Info("thread: {} : Connected", threadIndex);
        // With 3 tokens and 5 users, threads 3 and 4 connect but send no sign-in.
        if (const auto index = static_cast<size_t>(threadIndex); index < testUsers.size()) {
            connector.SendAsync(KeshServer::AuthRequest(testUsers[index], kEmulatedClientVersion).ToJson());
        } else {
            Log::Warning("thread: {} has no token in the setting EmulatorTokens", threadIndex);
        }
    });
    connector.OnClose.Add([threadIndex] { Log::Info("thread: {} : Closed", threadIndex); });
    connector.OnMessage.Add(
        [threadIndex](std::string_view text) { Log::Info("thread: {} : OnMessage:\n{}", threadIndex, text); });
    connector.OnErr.Add([threadIndex](std::error_code) { Log::Info("thread: {} : OnError", threadIndex); });
}

// Gives true when the time has run out and false once the run is ended, even if that happened
// before the wait began.
bool DebugUi::Pause(Milliseconds range) {
    std::unique_lock lock(mutex_);
    const std::chrono::milliseconds time(rand.Range(range.Min, range.Max));
    return !onTerminated_.wait_for(lock, time, [this] { return terminated; });
}

// Signals the end without waiting for the threads; joining them is left to EndTestRun.
void DebugUi::DEBUG_1() {
    const std::scoped_lock lock(mutex_);
    terminated = true;
    onTerminated_.notify_all();
}

void DebugUi::DEBUG_2() {
    if (MainCamera) MainCamera->SetActive(false);
    EngineState<Scenes>().Load(ExtraScene);
}

}  // namespace tavo
