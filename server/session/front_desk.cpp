/*
 * Turns bytes from connections into requests, and sends the answers back. A request passes an
 * optional interceptor, then Answer, which deals with pings and sign-ins itself and leaves the
 * rest to Dispatch. Successful changes are saved and also sent to the account's other connections.
 * Before a player's request is served, KeepTime publishes what the passing of time has changed for
 * those signed in. Held exchanges wait in one list until ReleaseHeldReplies.
 */
#include "server/session/front_desk.h"

#include "protocol/wire/record_json.h"
#include "server/session/dispatch.h"
#include "server/session/updates.h"

namespace tavo::server {
namespace {

std::string WireText(const std::vector<MessagePtr>& messages) {
    std::string text;
    for (const MessagePtr& message : messages) text += message->ToJson();
    return text;
}

}  // namespace

FrontDesk::FrontDesk(const World& world, const ServerOptions& options, Sender send)
    : world_(world), options_(options), send_(std::move(send)), players_(world, options.DataFolder, options.Seed) {}

bool FrontDesk::OnBytes(ConnectionId id, std::string_view bytes) {
    // The first bytes of a connection create its client entry.
    MessageFramer& framer = clients_[id].Framer;
    // A chunk of bytes may complete no request, one or several; the framer keeps the rest for the
    // next call.
    const std::vector<MessagePtr> requests = framer.Feed(bytes);
    // After an overflow, even requests completed by these same bytes are not served.
    if (framer.HasOverflowed()) return false;
    for (const MessagePtr& request : requests) OnRequest(id, request);
    return true;
}

void FrontDesk::OnRequest(ConnectionId id, const MessagePtr& request) {
    if (options_.RecordRequests && !As<PingRequest>(request)) requests_.push_back(request);
    Exchange exchange{.Request = request};
    // An interceptor may call this early, or leave it to the call below. Settled makes only the
    // first call count, so a request is never carried out twice. The closure refers to the local
    // exchange and must not be kept beyond this call.
    exchange.Serve = [&] {
        // An interceptor may have cut the connection.
        const auto client = clients_.find(id);
        if (std::exchange(exchange.Settled, true) || client == clients_.end()) return;
        exchange.Replies = Answer(client->second.Account, exchange.Request, id);
    };
    // A copy, as it may replace itself.
    if (const LocalServer::Interceptor interceptor = interceptor_) interceptor(exchange);
    if (exchange.Held && !exchange.Settled) {
        // Served only when it is answered: an update made now would be older than those sent meanwhile, and the
        // client, which takes each update for the newest, would go back to it.
        const auto client = clients_.find(id);
        // The account is noted now, because the client entry may be gone by the time of release.
        // The request with an empty text marks this reply as one still to be worked out.
        held_.push_back({id, client == clients_.end() ? "" : client->second.Account, request, ""});
        return;
    }
    // Does nothing if the exchange is already settled; its replies are then used as they stand.
    exchange.Serve();
    if (exchange.Replies.empty()) return;

    // The last message is the answer proper, so it alone carries the id of the request.
    exchange.Replies.back()->MessageGuid = request->MessageGuid;
    if (exchange.Held) {
        // Here the request has been carried out and only the sending waits, so the finished text
        // is stored without a request.
        held_.push_back({id, "", nullptr, WireText(exchange.Replies)});
    } else {
        send_(id, WireText(exchange.Replies));
    }
}

std::string FrontDesk::ServeLate(const HeldReply& held) {
    const auto client = clients_.find(held.Connection);
    if (client == clients_.end()) {
        // The request reached the server before its connection went, so it is carried out; the account's other
        // connections hear of it as of any change.
        std::string account = held.Account;
        // A sign-in is left out, as there is no connection left for it to sign in.
        if (!account.empty() && !As<AuthRequest>(held.Request)) Answer(account, held.Request, held.Connection);
        return "";
    }
    const std::vector<MessagePtr> replies = Answer(client->second.Account, held.Request, held.Connection);
    if (replies.empty()) return "";
    replies.back()->MessageGuid = held.Request->MessageGuid;
    return WireText(replies);
}

// The account is passed by reference because a sign-in writes to it; with a client's own field,
// that is what signs the connection in.
std::vector<MessagePtr> FrontDesk::Answer(std::string& account, const MessagePtr& request, ConnectionId from) {
    if (As<PingRequest>(request)) return {std::make_shared<PingResponse>()};
    if (const auto signIn = As<AuthRequest>(request)) return SignIn(account, *signIn);
    if (account.empty()) return {Failure(ErrorResponse::ErrorIdType::MalformedRequest, "You are not signed in.")};

    // Changes due to time go out before this request adds its own.
    KeepTime();
    Player& player = players_.Open(account, Now());
    const std::vector<MessagePtr> replies = Dispatch(player, request);
    // The last message decides: after an error nothing is saved or passed on. The asking
    // connection is left out, as it gets these replies from the caller, marked with the request's
    // id.
    if (!replies.empty() && !replies.back()->IsError()) {
        players_.Save(player);
        SendToAccount(account, replies, from);
    }
    return replies;
}

std::vector<MessagePtr> FrontDesk::SignIn(std::string& account, const AuthRequest& request) {
    // Tested before the account is touched, so an outdated client keeps whatever sign-in the
    // connection had.
    if (request.Version < world_.Settings.VersionNumber) return {std::make_shared<AppVersionUpdateResponse>()};
    // Overwrites the account even when the token yields none, so a failed sign-in leaves the
    // connection signed out.
    account = AccountOf(request.Token);
    if (account.empty())
        return {Failure(ErrorResponse::ErrorIdType::WrongCredentials, "The sign-in was not accepted.")};

    Player& player = players_.Open(account, Now());
    // The client sets its clock by this, so the tick that was under way starts again.
    player.Inventory.LastProcessingTime = player.Now;
    // A client that has just signed in knows nothing yet, so the updates have to cover the whole
    // state.
    MarkEverythingChanged(player);
    std::vector<MessagePtr> replies = TakeUpdates(player);
    replies.insert(replies.begin(), SignInReply(player));
    players_.Save(player);
    return replies;
}

void FrontDesk::KeepTime() {
    const int64_t now = Now();
    // Stores the new time and compares the old one in a single step, so the accounts are gone
    // through once at most for the same second.
    if (std::exchange(keptUntil_, now) == now) return;
    for (const std::string& account : SignedIn()) Publish(account);
}

void FrontDesk::Publish(const std::string& account) {
    Player& player = players_.Open(account, Now());
    if (player.Changed == DataToUpdate::None && player.ArenaChanged == ArenaDataToUpdate::None) return;
    // Without a connection the updates are not taken, so the change flags stay set while the
    // player is still saved.
    if (std::ranges::count(SignedIn(), account) > 0) SendToAccount(account, TakeUpdates(player));
    players_.Save(player);
}

void FrontDesk::SendToAccount(const std::string& account, const std::vector<MessagePtr>& messages,
                              ConnectionId except) {
    for (const auto& [id, client] : clients_) {
        if (id != except && client.Account == account) send_(id, WireText(messages));
    }
}

int64_t FrontDesk::Now() const {
    // The advance is added to either clock. With SteppedClock at 1000, Advance(60) makes this
    // 1060.
    return options_.SteppedClock.value_or(std::time(nullptr)) + advanced_;
}

void FrontDesk::Advance(int64_t seconds) {
    advanced_ += seconds;
    KeepTime();
}

void FrontDesk::EditPlayer(const std::string& token, const std::function<void(Player&)>& edit) {
    const std::string account = AccountOf(token);
    Player& player = players_.Open(account, Now());
    edit(player);
    // The edit may alter fields without setting their change flags, so the whole state is marked
    // and Publish sends it.
    MarkEverythingChanged(player);
    Publish(account);
}

PlayerState FrontDesk::ReadPlayer(const std::string& token) {
    // Hands out a copy, so the caller's state does not follow later changes.
    return Clone<PlayerState>(players_.Open(AccountOf(token), Now()));
}

std::vector<MessagePtr> FrontDesk::Ask(const std::string& token, const MessagePtr& request) {
    // A local copy, so asking with a sign-in request signs no connection in.
    std::string account = AccountOf(token);
    return Answer(account, request, 0);
}

std::vector<std::string> FrontDesk::SignedIn() const {
    std::vector<std::string> accounts;
    // An account with two connections is listed twice.
    for (const auto& [id, client] : clients_) {
        if (!client.Account.empty()) accounts.push_back(client.Account);
    }
    return accounts;
}

void FrontDesk::ReleaseHeldReplies() {
    // Empties the list before going through it, so replies held during the release wait for the
    // next one and do not disturb the loop.
    for (const HeldReply& held : std::exchange(held_, {})) {
        // An entry with a request is carried out only now, in the order of holding, so its update
        // reflects the state at release.
        const std::string text = held.Request ? ServeLate(held) : held.Text;
        if (!text.empty()) send_(held.Connection, text);
    }
}

std::vector<MessagePtr> FrontDesk::Requests() const {
    return Clone(requests_);
}

void FrontDesk::Push(const MessageWrapper& message) {
    for (const auto& [id, client] : clients_) {
        if (!client.Account.empty()) send_(id, message.ToJson());
    }
}

}  // namespace tavo::server
