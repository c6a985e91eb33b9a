#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/config.h"
#include "tests/protocol/connection/loopback_peer.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo::test {

/// An engine whose settings name a loopback peer as the game server. The capture, being a first base, outlives the
/// threads that log.
class PeerTest : protected LogCapture, public EngineTest {
protected:
    PeerTest() { Config::Override("GameServerPort", std::to_string(peer.Port())); }

    /// Runs frames and the peer until `condition` holds; false when the wall-clock `limit` passes first.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            peer.Poll();
            Step();
        }
        return true;
    }

    /// Waits until the peer's connection of that number has sent `part`.
    bool PeerGets(size_t connection, std::string_view part) {
        return RunUntil([&] {
            return peer.Connections() > connection && peer.Received()[connection].find(part) != std::string::npos;
        });
    }

    const LogCapture& Logged() const { return *this; }

    LoopbackPeer peer;
};

}  // namespace tavo::test
