#pragma once

#include <map>

#include "protocol/wire/message_framer.h"
#include "server/content/world.h"
#include "server/local_server.h"
#include "server/net/tcp_host.h"
#include "server/session/player_store.h"

namespace tavo::server {

/// Signs connections in, answers their requests and keeps their clients up to date. For one thread only.
class FrontDesk {
public:
    using Sender = std::function<void(ConnectionId, std::string_view bytes)>;

    FrontDesk(const World& world, const ServerOptions& options, Sender send);

    /// Returns whether the stream can be followed any further.
    bool OnBytes(ConnectionId id, std::string_view bytes);
    void OnClosed(ConnectionId id) { clients_.erase(id); }
    /// Sends those who are signed in whatever time has brought since the last call.
    void KeepTime();

    // These are described at LocalServer.
    int64_t Now() const;
    void Advance(int64_t seconds);
    void EditPlayer(const std::string& token, const std::function<void(Player&)>& edit);
    PlayerState ReadPlayer(const std::string& token);
    std::vector<MessagePtr> Ask(const std::string& token, const MessagePtr& request);
    std::vector<std::string> SignedIn() const;
    void Intercept(LocalServer::Interceptor interceptor) { interceptor_ = std::move(interceptor); }
    void ReleaseHeldReplies();
    std::vector<MessagePtr> Requests() const;
    void Push(const MessageWrapper& message);

private:
    struct Client {
        MessageFramer Framer;
        std::string Account;  ///< Empty until it has signed in.
    };

    /// A request held by the interceptor, or the replies to one that it has settled.
    struct HeldReply {
        ConnectionId Connection = 0;
        std::string Account;  ///< The connection's when the request came.
        MessagePtr Request;   ///< Still to be served; null when Text is ready.
        std::string Text;
    };

    void OnRequest(ConnectionId id, const MessagePtr& request);
    /// What is to be sent for a held request, which is served now; empty when nothing is.
    std::string ServeLate(const HeldReply& held);
    /// `from` is 0 for a request that came over no connection.
    std::vector<MessagePtr> Answer(std::string& account, const MessagePtr& request, ConnectionId from);
    std::vector<MessagePtr> SignIn(std::string& account, const AuthRequest& request);
    /// Saves what has changed of the account's player, and sends it if they are signed in.
    void Publish(const std::string& account);
    void SendToAccount(const std::string& account, const std::vector<MessagePtr>& messages, ConnectionId except = 0);

    const World& world_;
    const ServerOptions options_;
    Sender send_;
    PlayerStore players_;
    std::map<ConnectionId, Client> clients_;
    int64_t advanced_ = 0;   ///< The seconds that Advance has added to the clock.
    int64_t keptUntil_ = 0;  ///< The Now of the last KeepTime.
    LocalServer::Interceptor interceptor_;
    std::vector<HeldReply> held_;       ///< In the order received; they wait for ReleaseHeldReplies.
    std::vector<MessagePtr> requests_;  ///< With RecordRequests.
};

}  // namespace tavo::server
