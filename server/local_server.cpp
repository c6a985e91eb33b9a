/*
 * Runs the whole local server inside one process and lets other threads operate it. Parts owns the
 * world, the front desk and the two hosts: bytes go from the TCP host to the desk, and the desk's
 * replies go back through Host.Send. Nearly every LocalServer method is a Call, which runs a
 * FrontDesk operation on the TCP host's thread and waits for it, so the desk is used from one
 * thread without locks.
 */
#include "server/local_server.h"

#include "engine/platform/files.h"
#include "server/net/web_host.h"
#include "server/session/dispatch.h"
#include "server/session/front_desk.h"

namespace tavo::server {

// Marking the exchange as settled keeps the rules from carrying the request out; the failure
// replaces any replies already there.
void Exchange::Refuse(std::string reason, ErrorResponse::ErrorIdType id) {
    Settled = true;
    Replies = {Failure(id, std::move(reason))};
}

class LocalServer::Parts {
public:
    // Members are built in the order of their declaration. The desk's callback names Host before
    // Host exists, so the desk must not send while it is being constructed. Listening comes last,
    // when everything that a connection needs is in place.
    Parts(const ServerOptions& options, const std::filesystem::path& worldFolder)
        : world_(worldFolder),
          desk_(world_, options, [this](ConnectionId id, std::string_view bytes) { Host.Send(id, bytes); }),
          Web(options.WebPort ? std::make_unique<WebHost>(worldFolder, *options.WebPort) : nullptr),
          Host({.OnBytes = [this](ConnectionId id, std::string_view bytes) { return desk_.OnBytes(id, bytes); },
                .OnClosed = [this](ConnectionId id) { desk_.OnClosed(id); },
                .OnPulse = [this] { desk_.KeepTime(); }}),
          Port(Host.Listen(options.Port)) {}

    /// Calls an operation of the front desk on the server's thread.
    template <class Operation, class... Arguments>
    auto Call(Operation operation, const Arguments&... arguments) {
        using Result = std::invoke_result_t<Operation, FrontDesk&, const Arguments&...>;
        if constexpr (std::is_void_v<Result>) {
            Host.Run([&] { (desk_.*operation)(arguments...); });
        } else {
            // Run takes work that returns nothing, so the result is carried out through this
            // variable, and its type needs a default constructor. Capturing by reference works
            // because Run returns only after the work is done.
            Result result{};
            Host.Run([&] { result = (desk_.*operation)(arguments...); });
            return result;
        }
    }

private:
    const World world_;
    FrontDesk desk_;

public:
    const std::unique_ptr<WebHost> Web;
    TcpHost Host;  ///< After the desk, so that its thread has ended when the desk goes.
    const uint16_t Port;
};

LocalServer::LocalServer(ServerOptions options) : parts_(std::make_unique<Parts>(options, InstallFolder() / "world")) {}

LocalServer::~LocalServer() = default;

// The port never changes after construction, so it is read without going through the server's
// thread.
uint16_t LocalServer::Port() const {
    return parts_->Port;
}

std::string LocalServer::WebAddress() const {
    return parts_->Web ? parts_->Web->Address() : "";
}

int64_t LocalServer::Now() const {
    return parts_->Call(&FrontDesk::Now);
}

void LocalServer::Advance(int64_t seconds) {
    parts_->Call(&FrontDesk::Advance, seconds);
}

void LocalServer::EditPlayer(const std::string& token, const std::function<void(Player&)>& edit) {
    parts_->Call(&FrontDesk::EditPlayer, token, edit);
}

PlayerState LocalServer::ReadPlayer(const std::string& token) {
    return parts_->Call(&FrontDesk::ReadPlayer, token);
}

std::vector<MessagePtr> LocalServer::Ask(const std::string& token, const MessagePtr& request) {
    return parts_->Call(&FrontDesk::Ask, token, request);
}

std::vector<std::string> LocalServer::SignedIn() const {
    return parts_->Call(&FrontDesk::SignedIn);
}

std::vector<Traffic> LocalServer::Connections() const {
    std::vector<Traffic> traffic;
    // The connections belong to the host and not to the desk, so this uses Run directly instead of
    // Call.
    parts_->Host.Run([&] { traffic = parts_->Host.Connections(); });
    return traffic;
}

void LocalServer::Intercept(Interceptor interceptor) {
    parts_->Call(&FrontDesk::Intercept, interceptor);
}

void LocalServer::ReleaseHeldReplies() {
    parts_->Call(&FrontDesk::ReleaseHeldReplies);
}

std::vector<MessagePtr> LocalServer::Requests() const {
    return parts_->Call(&FrontDesk::Requests);
}

void LocalServer::Push(const MessageWrapper& message) {
    parts_->Call(&FrontDesk::Push, message);
}

void LocalServer::CutConnections() {
    parts_->Host.Run([this] { parts_->Host.CloseAll(); });
}

void LocalServer::GoOffline() {
    // Accepting ends first; otherwise a client could connect again between the two steps and stay
    // connected.
    parts_->Host.StopListening();
    CutConnections();
}

void LocalServer::GoOnline() {
    // Uses the port that was actually bound, since the one in the options may have been 0.
    parts_->Host.Listen(parts_->Port);
}

}  // namespace tavo::server
