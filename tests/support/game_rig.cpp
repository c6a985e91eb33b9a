/*
 * Plays the game against the server one frame at a time. The player calls BeforeFrame ahead of
 * each frame; it waits until the byte counts of both sides agree, moves the server's clock on to
 * where the frame takes the game's, and lets background work finish. serverTime_ remembers the
 * time last given to the server. Start sets it and the game's clock from the server, so a
 * restarted game goes on from the server's time.
 */
#include "tests/support/game_rig.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/constants.h"
#include "core/promotion/news_manager.h"
#include "engine/core/random.h"
#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "engine/time/background.h"
#include "engine/time/clock.h"
#include "protocol/connection/network_manager.h"

namespace tavo::test {
namespace {

/// Pings go by the wall clock, so they would fall into different frames from run to run.
constexpr NetworkManager::Delays kRigDelays{.Ping = std::chrono::hours(1), .Reconnect = std::chrono::milliseconds(10)};
// Running out of this is no error: WaitForNetwork then lets the frame run without a connection.
constexpr std::chrono::milliseconds kConnectPatience{2};
constexpr std::chrono::seconds kAnswerPatience{60};

// The condition is tried before the first sleep, so one that already holds costs no waiting.
bool PollUntil(std::chrono::milliseconds patience, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// Start calls this ahead of `beforeScene`, which can therefore still overwrite these settings.
void MarkTutorialAsSeen() {
    using namespace Constants::Prefs::Tutorial;
    for (const std::string_view key :
         {QuestTutorialIndex, AvatarTutorial, CraftDrawerTutorial, BuildingsPanelInfoTutorial, AHUnlockedInfo}) {
        LocalSettings::SetInt(key, 1);
    }
    LocalSettings::SetInt(SearchTutorial, 2);  // It shows twice.
}

}  // namespace

GameRig::GameRig() {
    options.DataFolder = folder.Path();
    options.Settings = {{"GameServerHost", "127.0.0.1"},
                        {"GameServerPort", std::to_string(server.Port())},
                        {"WebHost", server.WebAddress()},
                        {"UserId", kAccount}};
}

void GameRig::Start(const std::function<void()>& beforeScene) {
    app_.emplace(options);
    // As a window on a desktop does, the one that Player::Resize sizes turns when a scene holds the screen the other
    // way, and at once.
    Screen::SetWindowTurner([](glm::ivec2 pixels) {
        Screen::SetWindowSize(pixels);
        return true;
    });
    Random::Shared().Seed(1);
    serverTime_ = server.Now();
    Clock::SetUtc(static_cast<double>(serverTime_));
    if (!showsTutorial) MarkTutorialAsSeen();
    if (beforeScene) beforeScene();

    app_->LoadFirstScene();
    NetworkManager::Instance()->Timing = kRigDelays;
    if (!showsNews) NewsManager::Instance()->NewsPanel = nullptr;
}

void GameRig::EnterTown(const std::function<void()>& beforeScene) {
    Start(beforeScene);
    WaitForTown();
}

void GameRig::WaitForTown() {
    player.WaitUntil([] { return Hub().FirstTimeDone; });
    player.Step();
}

void GameRig::Skip(int64_t seconds) {
    // Only the game's clock is set here; the next BeforeFrame passes the whole jump to the server
    // in one Advance.
    Clock::SetUtc(Clock::UtcNow() + static_cast<double>(seconds));
    player.Step(2);
}

void GameRig::BeforeFrame(float seconds) {
    WaitForNetwork();
    // The server's clock moves in whole seconds. From a serverTime_ of 100, a frame ending at
    // 100.9 leaves it alone, and one ending at 101.1 advances it by 1.
    const auto now = static_cast<int64_t>(Clock::UtcNow() + seconds);
    if (now > serverTime_) {
        server.Advance(now - std::exchange(serverTime_, now));
        // Moving the clock may make the server send more, which has to arrive before this frame
        // runs.
        WaitForNetwork();
    }
    EngineState<Background>().WaitUntilIdle();
}

void GameRig::WaitForNetwork() const {
    const NetworkManager& network = *NetworkManager::Instance();
    if (!PollUntil(kConnectPatience, [&] { return network.IsConnected() && network.BytesSent() > 0; })) return;

    // Level means that nothing is under way in either direction. One level connection is enough,
    // and losing the connection ends the wait too.
    const auto isLevel = [&](const server::Traffic& traffic) {
        return traffic.BytesServed == network.BytesSent() && traffic.BytesSent == network.BytesReceived();
    };
    const auto isQuiet = [&] { return !network.IsConnected() || std::ranges::any_of(server.Connections(), isLevel); };
    if (!PollUntil(kAnswerPatience, isQuiet)) throw PlayError("The server does not catch up with the game");
}

}  // namespace tavo::test
