#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/instanced_manager.h"
#include "protocol/connection/connection_host.h"
#include "protocol/connection/game_client_connector.h"
#include "protocol/connection/reply_listeners.h"
#include "protocol/messages/message_wrapper.h"

namespace tavo {

namespace KeshServer {
class MessageFramer;
}

/// The one connection to the game server: it signs in, pings, reconnects after every drop and brings what arrives to
/// the main thread. All of its public side is for the main thread.
///
///     NetworkManager::Instance()->Send(DemolishRequest(id), WeakBind(this, &Panel::OnDemolished));
class NetworkManager final : public InstancedManager<NetworkManager> {
public:
    using GameClientConnector = tavo::GameClientConnector;

    static constexpr int PingsToDisc = 3;
    static constexpr std::chrono::milliseconds PingDelay{2000};

    /// In wall-clock time, whatever the engine's clock does.
    struct Delays {
        std::chrono::milliseconds Ping = PingDelay;
        std::chrono::milliseconds Reconnect = GameClientConnector::kReconnectDelay;
    };

    std::string GameServerIp;  ///< When empty, the host of the settings is looked up.
    std::atomic<bool> LogPings = false;
    std::atomic<bool> LogRaw = false;
    Delays Timing;  ///< Set before the first Connect.
    Ref<LoadingDisplay> Loading;
    Ref<SignInSource> SignIn;
    /// Gets every message ahead of its reply listeners. Messages wait while nothing is subscribed.
    Event<const KeshServer::MessagePtr&> OnData;

    NetworkManager();
    ~NetworkManager() override;

    /// Connects and signs in with `userToken`, or without one with a fresh ID token.
    void Connect(std::optional<std::string> userToken = std::nullopt);
    /// Closes the connection; none follows until the next Connect.
    void DisconnectAndStop();
    bool IsConnected() const { return Socket && Socket->IsConnected(); }
    /// Of the current connection. Received bytes count once their messages are queued.
    uint64_t BytesSent() const { return bytesSent_; }
    uint64_t BytesReceived() const { return bytesReceived_; }

    /// While not connected a message is dropped, and its listener never called.
    void Send(const KeshServer::MessageWrapper& message);
    /// Gives `message` a new MessageGuid; `listener` gets the message that repeats it.
    void Send(KeshServer::MessageWrapper& message, ReplyListener listener);
    void Send(KeshServer::MessageWrapper&& message, ReplyListener listener) { Send(message, std::move(listener)); }
    /// `listener` gets the part of type `T` of the next DataUpdate, whichever request that answers.
    template <class T>
    void Send(const KeshServer::MessageWrapper& message, PartListener<T> listener) {
        listeners_.AddForPart<T>(std::move(listener));
        Send(message);
    }

    /// Takes `text` in as if it had come from the socket.
    void ReceiveReplay(std::string_view text) { Receive(text); }

    /// Asks the web host for the game server's address.
    static StepRoutine GetGameServerIp(std::function<void(const std::string&)> onSuccess);

    void OnFrame() override;
    void OnDestroy() override;

private:
    using Action = std::function<void()>;

    void LookUpServer();
    void TryConnect();
    void CreateSocket();
    void RequestToken();
    void Open(std::string token);
    void RetryLater(std::string_view reason);
    StepRoutine Retry();
    void ShowReconnecting();
    void SetLoadingText(const std::string& text) const;
    void HandleMessages();
    void RunQueuedActions();

    // These run on the socket's thread.
    void OnConnect();
    void OnClose();
    static void OnError(std::error_code error);
    void Receive(std::string_view chunk);
    void PingLater();
    void Ping();

    void Enqueue(Action action);

    std::optional<std::string> UserToken;  ///< None asks for a fresh one.
    std::optional<std::string> lastToken_;
    bool Reconnecting = false;
    uint64_t attempt_ = 0;  ///< Rises with each Connect and stop, which void the answers awaited before.
    ReplyListeners listeners_;

    std::atomic<int> UnansweredPings = 0;
    std::atomic<uint64_t> bytesSent_ = 0;
    std::atomic<uint64_t> bytesReceived_ = 0;

    std::mutex streamLock_;  ///< Guards the next two.
    std::unique_ptr<KeshServer::MessageFramer> framer_;
    KeshServer::MessagePtr signInRequest_;

    std::mutex _msgLock;
    std::deque<KeshServer::MessagePtr> MessageQ;

    std::mutex executionLock_;
    std::deque<Action> ExecutionQ;

    std::unique_ptr<GameClientConnector> Socket;  ///< Made by the first connect and kept.
};

}  // namespace tavo
