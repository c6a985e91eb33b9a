#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace tavo {

class GameClientConnector;

/// A development aid that puts load on the game server: each emulated client signs in over a connection of its own
/// and logs what it receives. Leave the fields alone while clients run.
class DebugUi final : public Component {
public:
    std::string GameServerIp;            ///< The host of the settings at first.
    std::vector<std::string> testUsers;  ///< Sign-in tokens by client number, from the settings; never logged.
    int fakeUsers = 30;                  ///< How many clients a test run starts.
    Ref<SceneObject> MainCamera;
    std::string ExtraScene;  ///< The path of the scene that DEBUG_2 loads.

    DebugUi();
    ~DebugUi() override;

    /// Ends the run under way, if any, and starts `fakeUsers` clients.
    void StartTestRun();
    bool IsTestRunning() const;

    /// The life of one client; it blocks its thread until DEBUG_1. A client without a token connects but stays silent.
    void EmulateTraffic(int threadIndex);

    /// Stops every client.
    void DEBUG_1();
    /// Switches the main camera off and loads ExtraScene on top of the open scenes.
    void DEBUG_2();

private:
    /// From `Min` to below `Max`.
    struct Milliseconds {
        int Min;
        int Max;
    };

    void Subscribe(GameClientConnector& connector, int threadIndex) const;
    /// Sleeps for a random time; false, at once, when the clients are to stop.
    bool Pause(Milliseconds range);
    void EndTestRun();

    const uint16_t port_;

    mutable std::mutex mutex_;  ///< Guards the next two.
    bool terminated = false;
    Random rand;
    std::condition_variable onTerminated_;

    std::vector<std::thread> SpawnedThreads;
};

}  // namespace tavo
