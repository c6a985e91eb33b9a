#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/event.h"
#include "engine/platform/tcp_client.h"

namespace tavo {

/// The socket to the game server. Its events fire on its own thread: subscribe before the first connect.
class GameClientConnector final : public TcpClient {
public:
    static constexpr std::chrono::milliseconds kReconnectDelay{1000};

    /// The port of the settings.
    static uint16_t ConfiguredPort();

    GameClientConnector(std::string address, uint16_t port, std::chrono::milliseconds reconnectDelay = kReconnectDelay);
    ~GameClientConnector() override;

    /// Closes the socket and waits for that. No reconnect falls due until it has been connected and dropped anew.
    void DisconnectAndStop();

    Event<> OnOpen;
    Event<> OnClose;
    Event<std::string_view> OnMessage;  ///< A chunk, cut anywhere: even inside a character.
    Event<std::error_code> OnErr;
    Event<> OnReconnectDue;  ///< The reconnect delay after a drop or a failed attempt has passed.

private:
    void OnConnected() override;
    void OnDisconnected() override;
    void OnReceived(const char* buffer, size_t offset, size_t size) override;
    void OnError(std::error_code error) override;

    const std::chrono::milliseconds reconnectDelay_;
    uint64_t stops_ = 0;  ///< Counted on the connector's thread; a stop voids the reconnects of earlier drops.
};

}  // namespace tavo
