#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/responses.h"
#include "server/net/tcp_host.h"
#include "server/player/player.h"

namespace tavo::server {

struct ServerOptions {
    uint16_t Port = 0;                    ///< 0 takes a free one.
    std::optional<uint16_t> WebPort = 0;  ///< 0 takes a free one; none serves no news or pictures.
    std::filesystem::path DataFolder;     ///< Where players are saved. Empty keeps them in memory.
    /// Unix seconds at which the clock stands until Advance moves it. None follows the device's clock.
    std::optional<int64_t> SteppedClock;
    uint64_t Seed = 1;            ///< Of the draws for new players: their quests, forged gear and opponents.
    bool RecordRequests = false;  ///< Keeps every request for Requests.
};

/// One request and what will be sent for it. An interceptor may change, add to or clear the replies.
struct Exchange {
    MessagePtr Request;
    /// Has the rules carry the request out and fills Replies. Happens by itself unless Refuse or Drop was called.
    std::function<void()> Serve;
    std::vector<MessagePtr> Replies;  ///< The last is the answer, and gets the request's MessageGuid.
    bool Settled = false;             ///< The rules have seen the request, or never will.
    /// The replies wait for ReleaseHeldReplies. A request that is not settled by then is served only at that moment,
    /// so that its replies tell of the state as it is when they are sent.
    bool Held = false;

    void Refuse(std::string reason, ErrorResponse::ErrorIdType id = ErrorResponse::ErrorIdType::WrongInput);
    void Drop() { Settled = true; }
};

/// The stand-in for the game server and the web host, on the loopback interface and on threads of its own.
/// Every operation may be called from any thread and has taken effect when it returns. Functions given to it run on
/// the server's thread.
class LocalServer {
public:
    using Interceptor = std::function<void(Exchange&)>;

    /// Throws AssetError for a faulty world and std::system_error for a port that is taken.
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    uint16_t Port() const;
    /// "http://127.0.0.1:<port>"; empty without a web port.
    std::string WebAddress() const;

    /// Unix seconds.
    int64_t Now() const;
    /// Moves the clock on and sends those who are signed in whatever that time has brought.
    void Advance(int64_t seconds);

    /// Edits the player that `token` signs in as, who is made if new, and sends them their whole state if signed in.
    /// See server/player/preparation.h for ready-made edits.
    void EditPlayer(const std::string& token, const std::function<void(Player&)>& edit);
    /// A deep copy of that player's state.
    PlayerState ReadPlayer(const std::string& token);
    /// Serves a request without a connection or the interceptor, and returns what would have been sent, the answer
    /// last.
    std::vector<MessagePtr> Ask(const std::string& token, const MessagePtr& request);
    /// The account of each connection that is signed in. An account's name also serves as its token.
    std::vector<std::string> SignedIn() const;
    /// One entry for each open connection.
    std::vector<Traffic> Connections() const;

    /// Shows `interceptor` every later request, pings and sign-ins included. An empty one ends that.
    void Intercept(Interceptor interceptor);
    void ReleaseHeldReplies();
    /// The requests received so far, without pings; needs RecordRequests.
    std::vector<MessagePtr> Requests() const;
    template <class Request>
    List<Request> Requests() const {
        return AllOf<Request>(Requests());
    }

    /// Sends `message` to everyone who is signed in.
    void Push(const MessageWrapper& message);
    void CutConnections();
    /// Cuts every connection and accepts none until GoOnline, which takes the same port again.
    void GoOffline();
    void GoOnline();

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tavo::server
