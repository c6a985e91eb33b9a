/*
 * Turns the socket's callbacks into events and, after each disconnect, waits out the delay before
 * announcing that a reconnect is due, which leaves the connecting itself to the subscriber.
 */
#include "protocol/connection/game_client_connector.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/config.h"

namespace tavo {

uint16_t GameClientConnector::ConfiguredPort() {
    const int port = Config::Int("GameServerPort");
    // Without this test the cast would wrap silently: 70000 would become port 4464.
    if (!std::in_range<uint16_t>(port)) throw std::out_of_range(fmt::format("GameServerPort {} is no port", port));
    return static_cast<uint16_t>(port);
}

GameClientConnector::GameClientConnector(std::string address, uint16_t port, std::chrono::milliseconds reconnectDelay)
    : TcpClient(std::move(address), port), reconnectDelay_(reconnectDelay) {}

GameClientConnector::~GameClientConnector() {
    // The base destructor runs only after the events and stops_ are gone, so the shutdown has to
    // happen here.
    Shutdown();
}

void GameClientConnector::DisconnectAndStop() {
    RunAndWait([this] {
        DisconnectAsync();
        ++stops_;
    });
}

void GameClientConnector::OnConnected() {
    Log::Info("Chat TCP client connected a new session with Id {}", Id());
    OnOpen();
}

void GameClientConnector::OnDisconnected() {
    Log::Info("Chat TCP client disconnected a session with Id {}", Id());
    // The count is copied at the drop. If it was 0 and a stop raises it to 1 during the delay, the
    // timer finds 0 against 1 and stays silent.
    After(reconnectDelay_, [this, stops = stops_] {
        if (stops == stops_) OnReconnectDue();
    });
    OnClose();
}

void GameClientConnector::OnReceived(const char* buffer, size_t offset, size_t size) {
    OnMessage({buffer + offset, size});
}

void GameClientConnector::OnError(std::error_code error) {
    Log::Info("Chat TCP client caught an error with code {}", error.message());
    OnErr(error);
}

}  // namespace tavo
