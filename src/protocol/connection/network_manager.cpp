/*
 * Keeps the game alive on one server connection whose work is split between the main thread and
 * the socket's thread. Connect finds the address, creates the socket once, obtains a token and
 * opens the connection. The socket's thread then sends the sign-in request, cuts incoming chunks
 * into messages and queues them, and OnFrame hands them out on the main thread. A second queue
 * carries actions that have to run there, such as showing the panel. A drop leads back to Connect
 * after the reconnect delay.
 */
#include "protocol/connection/network_manager.h"

#include <typeinfo>
#include <utility>

#include "engine/core/guid.h"
#include "engine/input/input.h"
#include "engine/platform/config.h"
#include "engine/platform/http.h"
#include "engine/time/background.h"
#include "protocol/messages/account_requests.h"
#include "protocol/messages/responses.h"
#include "protocol/wire/message_framer.h"

namespace tavo {
namespace {

using KeshServer::AuthRequest;
using KeshServer::MessagePtr;
using KeshServer::MessageWrapper;

constexpr std::string_view kLogName = "<color=#1c94ff>NetworkManager</color>";
constexpr std::string_view kSentTag = "<color=red>SND: </color>";
constexpr std::string_view kReceivedTag = "<color=#00ff21>RCV: </color>";
constexpr std::string_view kRawTag = "<color=#00ff21>RCV RAW: </color>";
constexpr const char* kTokenMask = "***";

// The token is replaced in a copy, so the message that goes out keeps the real one.
std::string MaskedJson(const MessageWrapper& message) {
    const auto* signIn = dynamic_cast<const AuthRequest*>(&message);
    if (!signIn) return message.ToJson();
    AuthRequest masked = *signIn;
    masked.Token = kTokenMask;
    return masked.ToJson();
}

void LogTraffic(std::string_view tag, const MessageWrapper& message, bool logPings) {
    // Tested first so that no JSON is built for a line that would not be shown.
    if (!Log::IsShown(Log::Level::Info)) return;
    const bool isPing =
        typeid(message) == typeid(KeshServer::PingRequest) || typeid(message) == typeid(KeshServer::PingResponse);
    if (logPings || !isPing) Log::Info("{} | {}: {}", kLogName, tag, MaskedJson(message));
}

// The element is moved out under the lock but used after its release, so a handler may push to the
// same queue without a deadlock.
template <class T>
std::optional<T> PopFront(std::deque<T>& queue, std::mutex& lock) {
    const std::scoped_lock held(lock);
    if (queue.empty()) return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

NetworkManager::NetworkManager() : framer_(std::make_unique<KeshServer::MessageFramer>()) {}

NetworkManager::~NetworkManager() {
    // The socket's thread uses the members, Socket among them.
    if (Socket) Socket->Shutdown();
}

void NetworkManager::Connect(std::optional<std::string> userToken) {
    ++attempt_;
    UserToken = std::move(userToken);
    // A call without a token leaves the last one in place, as RequestToken falls back on it when
    // no user is signed in.
    if (UserToken) lastToken_ = UserToken;
    Enqueue([this] { SetLoadingText("Resolving..."); });
    if (GameServerIp.empty()) {
        LookUpServer();
    } else {
        TryConnect();
    }
}

void NetworkManager::LookUpServer() {
    Log::Info("Connect");
    Log::Info("Connect2");
    SetLoadingText("Connecting...");
    // The host name is read here and captured, so the background work touches nothing of this
    // object.
    EngineState<Background>().Run(
        [host = Config::Text("GameServerHost")] { return LookUpHost(host); },
        WeakBind(this, [attempt = attempt_](NetworkManager& network, const std::optional<std::string>& address) {
            // If attempt_ was 4 when the lookup began, a Connect or a stop in the meantime makes
            // it 5, and the late address is dropped.
            if (attempt != network.attempt_) return;
            if (!address) {
                network.RetryLater("The game server's address could not be looked up");
                return;
            }
            network.GameServerIp = *address;
            network.TryConnect();
        }));
}

void NetworkManager::TryConnect() {
    if (Socket) {
        Reconnecting = true;
        Enqueue([this] { ShowReconnecting(); });
    } else {
        CreateSocket();
    }
    if (UserToken) {
        Open(*UserToken);
    } else {
        // Runs behind the panel update queued above, and is discarded with the queue if
        // DisconnectAndStop comes first.
        Enqueue([this] { RequestToken(); });
    }
}

void NetworkManager::CreateSocket() {
    Socket =
        std::make_unique<GameClientConnector>(GameServerIp, GameClientConnector::ConfiguredPort(), Timing.Reconnect);
    Socket->OnOpen.Add([this] { OnConnect(); });
    Socket->OnClose.Add([this] { OnClose(); });
    Socket->OnMessage.Add([this](std::string_view chunk) {
        Receive(chunk);
        bytesReceived_ += chunk.size();
    });
    Socket->OnErr.Add(&NetworkManager::OnError);
    Socket->OnReconnectDue.Add([this] {
        // The notice arrives on the socket's thread, while Connect changes attempt_ and the tokens
        // without a lock, so it has to move to the main thread.
        Enqueue([this] {
            // A sign-in may have got there first.
            if (!IsConnected()) Connect();
        });
    });
    // Starts the single chain of pings, which Ping renews by itself. The socket is created once,
    // so no second chain arises.
    PingLater();
}

// With a signed-in user the token arrives through the callback; otherwise onToken runs at once
// with the last token. If there is none, the attempt ends in a timed retry.
void NetworkManager::RequestToken() {
    const auto onToken =
        WeakBind(this, [attempt = attempt_](NetworkManager& network, std::optional<std::string> token) {
            if (attempt != network.attempt_) return;
            if (token) {
                network.Open(std::move(*token));
            } else {
                network.RetryLater("No sign-in token could be had");
            }
        });
    if (SignIn && SignIn->HasAuthUser()) {
        SignIn->RequestIdToken(onToken);
    } else {
        onToken(lastToken_);
    }
}

void NetworkManager::Open(std::string token) {
    UserToken = lastToken_ = std::move(token);
    auto request = std::make_shared<AuthRequest>(*UserToken, SignIn ? SignIn->ClientVersion() : AuthRequest().Version);
    {
        // OnConnect reads the request on the socket's thread. It must be in place before
        // ConnectAsync, because it is sent as soon as the connection stands.
        const std::scoped_lock held(streamLock_);
        signInRequest_ = std::move(request);
    }
    // The socket is kept between connects, so it has to be given the current address each time.
    Socket->SetEndpoint(GameServerIp, GameClientConnector::ConfiguredPort());
    if (!IsConnected()) bytesSent_ = bytesReceived_ = 0;
    Socket->ConnectAsync();
}

// Serves failures that come before the socket is asked to connect, where no drop would announce a
// reconnect.
void NetworkManager::RetryLater(std::string_view reason) {
    Log::Error("{}", reason);
    ShowReconnecting();
    StartRoutine(Retry());
}

StepRoutine NetworkManager::Retry() {
    // Remembered before the wait, so that a Connect or stop during the delay makes this retry
    // lapse.
    const uint64_t attempt = attempt_;
    const auto due = std::chrono::steady_clock::now() + Timing.Reconnect;
    co_await WaitUntil([due] { return std::chrono::steady_clock::now() >= due; });
    if (attempt == attempt_) Connect();
}

void NetworkManager::DisconnectAndStop() {
    ++attempt_;
    // Comes before the queue is cleared, so that actions queued while closing are thrown away too.
    // It also waits for the socket's thread, which may need executionLock_ in Enqueue, so the lock
    // must not be held yet.
    if (Socket) Socket->DisconnectAndStop();
    // Whatever is queued announces or continues a connection, and none is coming.
    const std::scoped_lock held(executionLock_);
    ExecutionQ.clear();
}

void NetworkManager::ShowReconnecting() {
    Reconnecting = true;
    if (Loading) Loading->ShowLoadingPanel();
    SetLoadingText("Reconnecting...");
}

void NetworkManager::SetLoadingText(const std::string& text) const {
    if (Loading) Loading->SetConnectionText(text);
}

void NetworkManager::Send(const MessageWrapper& message) {
    LogTraffic(kSentTag, message, LogPings);
    if (!IsConnected()) return;
    std::string json = message.ToJson();
    // The size has to be read before the string is moved away.
    bytesSent_ += json.size();
    Socket->SendAsync(std::move(json));
}

void NetworkManager::Send(MessageWrapper& message, ReplyListener listener) {
    // The reply is matched by this value, so it must be set before the listener is stored and the
    // message is turned into JSON.
    message.MessageGuid = NewGuid();
    listeners_.AddForReply(message.MessageGuid, std::move(listener));
    Send(message);
}

StepRoutine NetworkManager::GetGameServerIp(std::function<void(const std::string&)> onSuccess) {
    // Shared by the routine and the callback, so neither depends on the other's lifetime.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Http::Get(Config::Text("WebHost") + "/sip.php", [answer](const HttpResponse& response) { *answer = response; });
    co_await WaitUntil([answer] { return answer->has_value(); });
    const HttpResponse& response = answer->value();
    if (response.Succeeded()) {
        Log::Info(":Received: {}", response.Body);
        onSuccess(response.Body);
    } else {
        Log::Info(": Error: {}", response.Error);
    }
}

void NetworkManager::OnFrame() {
    try {
        // Messages go before actions. The other way round, a message left over from the dropped
        // connection would hide the reconnecting panel just after it was shown.
        HandleMessages();
    } catch (const std::exception& failure) {
        // Such as a reply of an unexpected class. The messages behind it wait for the next frame.
        Log::Exception(failure);
        return;
    }
    RunQueuedActions();
    // Unlike DisconnectAndStop this voids nothing, so the usual reconnect follows.
    if (Socket && Input::KeyWentDown(Key{'d'})) Socket->DisconnectAsync();
}

void NetworkManager::HandleMessages() {
    // No lock is held over a handler, which may wait for the socket's thread; what arrives meanwhile waits a frame.
    size_t waiting = [this] {
        const std::scoped_lock held(_msgLock);
        return MessageQ.size();
    }();
    // With 3 messages waiting and 2 more arriving during the handlers, this frame takes 3.
    // Listeners are tested each round because a handler may unsubscribe the last one.
    for (; waiting > 0 && OnData.HasListeners(); --waiting) {
        // This loop alone removes messages, so each one counted is still there and value() does
        // not throw.
        const MessagePtr message = PopFront(MessageQ, _msgLock).value();
        OnData(message);
        listeners_.Call(message);
        // The first message handled ends the reconnecting state, and the exchange keeps later ones
        // from hiding the panel again.
        if (std::exchange(Reconnecting, false) && Loading) Loading->HideLoadingPanel();
    }
}

// Runs until the queue is empty, including what the actions add: a queued Connect can queue its
// own panel update and token request, and they still run in this frame.
void NetworkManager::RunQueuedActions() {
    while (const std::optional<Action> action = PopFront(ExecutionQ, executionLock_)) (*action)();
}

void NetworkManager::OnDestroy() {
    DisconnectAndStop();
    InstancedManager::OnDestroy();
}

void NetworkManager::OnConnect() {
    Log::Info("Sending log in req");
    UnansweredPings = 0;
    const std::scoped_lock held(streamLock_);
    // The framer may hold the start of a message from the last connection, which the new stream
    // will not finish.
    framer_->Reset();
    Send(*signInRequest_);
}

void NetworkManager::OnClose() {
    Enqueue([this] { ShowReconnecting(); });
}

void NetworkManager::OnError(std::error_code error) {
    Log::Error("NetworkManager:OnError: {}", error.message());
}

void NetworkManager::Receive(std::string_view chunk) {
    // Any data proves that the server is alive, not just the answer to a ping.
    UnansweredPings = 0;
    if (LogRaw) Log::Info("{} | {}: {}", kLogName, kRawTag, chunk);

    // ReceiveReplay enters here from the main thread, so the framer can be used from two threads.
    // Where both locks are needed, streamLock_ is taken before _msgLock.
    const std::scoped_lock held(streamLock_);
    for (MessagePtr& message : framer_->Feed(chunk)) {
        LogTraffic(kReceivedTag, *message, LogPings);
        const std::scoped_lock queueHeld(_msgLock);
        MessageQ.push_back(std::move(message));
    }
    // The drop leads to a reconnect, and OnConnect then resets the framer. A replay can run before
    // there is a socket, hence the test.
    if (framer_->HasOverflowed() && Socket) Socket->DisconnectAsync();
}

void NetworkManager::PingLater() {
    Socket->After(Timing.Ping, [this] { Ping(); });
}

void NetworkManager::Ping() {
    // Scheduled before the early return, so the chain goes on while there is no connection.
    PingLater();
    if (!IsConnected()) return;
    Send(KeshServer::PingRequest());
    // With PingsToDisc at 3 and 2000 ms between pings, a silent server brings the count to 1, 2
    // and 3, and the connection closes with the third ping, about 4 seconds after the first.
    if (++UnansweredPings >= PingsToDisc) Socket->DisconnectAsync();
}

void NetworkManager::Enqueue(Action action) {
    const std::scoped_lock held(executionLock_);
    ExecutionQ.push_back(std::move(action));
}

}  // namespace tavo
