#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/app.h"
#include "core/hub/static_manager.h"
#include "server/local_server.h"
#include "server/player/preparation.h"
#include "tests/support/player.h"
#include "tests/support/temporary_folder.h"

namespace tavo::test {

/// The whole game against the local server, over real TCP but in step with it: the server's clock follows the game's,
/// and what is asked in one frame is answered at the start of the next. Nothing is drawn.
class GameRig {
public:
    static constexpr const char* kAccount = "tester";
    static constexpr int64_t kStartUtc = 1'699'963'200;  ///< Noon.

    GameRig();

    /// Edits the player on the server, before or during play; see server/player/preparation.h.
    void Prepare(const std::function<void(server::Player&)>& edit) { server.EditPlayer(kAccount, edit); }
    /// A copy of what the server holds of the player.
    server::PlayerState ServerPlayer() { return server.ReadPlayer(kAccount); }

    /// Starts the game, quitting one that runs; the data folder and the server stay. No frame has run yet, and
    /// `beforeScene` may replace services or store local settings.
    void Start(const std::function<void()>& beforeScene = {});
    /// Starts or restarts the game and plays until the town stands.
    void EnterTown(const std::function<void()>& beforeScene = {});
    void WaitForTown();
    void Quit() { app_.reset(); }

    /// Moves both clocks on without running the frames in between, and lets the server's updates arrive.
    void Skip(int64_t seconds);

    static StaticManager& Hub() { return *StaticManager::Instance(); }

    TemporaryFolder folder;
    server::LocalServer server{{.SteppedClock = kStartUtc, .RecordRequests = true}};
    Player player{[this](float seconds) { BeforeFrame(seconds); }};

    // Read by Start.
    Options options;  ///< Signs in as kAccount; erase Settings["UserId"] for the login panel.
    bool showsTutorial = false;
    bool showsNews = false;

private:
    void BeforeFrame(float seconds);
    void WaitForNetwork() const;

    int64_t serverTime_ = kStartUtc;
    std::optional<App> app_;
};

}  // namespace tavo::test
