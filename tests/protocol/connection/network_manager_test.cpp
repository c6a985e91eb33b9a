/*
 * Runs the one NetworkManager instance against a scripted loopback server and checks sign-in, send
 * order, replies, pings, reconnects and stops. The fixture plugs a fake hub in as both loading
 * display and token source, and RunUntil alternates engine frames with polling of the peer until a
 * condition holds. Handled messages collect in `handled`, the bytes the server got are read back
 * from the peer by connection number, and log lines come from the capture. The peer must listen
 * before a connection can succeed, so a test of refusal just puts that off.
 */
#include "protocol/connection/network_manager.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/platform/environment.h"
#include "protocol/wire/known_types.h"
#include "protocol/wire/message_framer.h"
#include "tests/protocol/connection/peer_test.h"

namespace tavo::test {
namespace {

using namespace std::chrono_literals;
using namespace KeshServer;
using testing::ElementsAre;

constexpr std::string_view kPong = R"({"$type":"PingResponse","MesId":29})";
constexpr std::string_view kPing = R"({"$type":"PingRequest","MesId":28})";
// Reconnects in this fixture are 20 ms apart, so 150 ms leaves room for about seven of them.
constexpr auto kSeveralReconnectDelays = 150ms;

// The exact bytes of a sign-in, for comparison with what the peer got. The 7 has to match
// FakeHub::ClientVersion, and doubled braces are how fmt writes a single one.
std::string SignInText(std::string_view token) {
    return fmt::format(R"({{"$type":"AuthRequest","MesId":1,"Tok":"{}","Ver":7}})", token);
}

// Records what the manager does to the panel and hands out tokens numbered from secret-1, so that
// a fresh token can be told from a repeated one.
class FakeHub final : public Referable, public LoadingDisplay, public SignInSource {
public:
    bool PanelShown = false;
    std::string Text;
    bool SignedIn = true;
    // How many of the coming requests get no token. It is lowered at each test of it and so falls
    // below zero, but just a value above zero makes a request fail.
    int TokenFailures = 0;
    int TokensGiven = 0;
    bool HoldsTokens = false;
    // The request kept back while HoldsTokens is set, for the test to answer when it likes. A
    // second request would replace it.
    TokenCallback Held;

    void ShowLoadingPanel() override { PanelShown = true; }
    void HideLoadingPanel() override { PanelShown = false; }
    void SetConnectionText(const std::string& text) override { Text = text; }
    int ClientVersion() const override { return 7; }
    bool HasAuthUser() const override { return SignedIn; }
    void RequestIdToken(TokenCallback done) override {
        if (HoldsTokens) {
            Held = std::move(done);
        } else if (TokenFailures-- > 0) {
            done(std::nullopt);
        } else {
            done(fmt::format("secret-{}", ++TokensGiven));
        }
    }
};

class NetworkManagerTest : public PeerTest {
protected:
    NetworkManagerTest() {
        network.Loading = hub;
        network.SignIn = hub;
        // An hour is far beyond the 20 second limit of RunUntil, so no ping of the timer's own
        // disturbs the byte-exact comparisons unless a test shortens it.
        network.Timing = {.Ping = 1h, .Reconnect = 20ms};
    }

    // Works because the tokens of every test here begin with "secret"; a new test with another
    // token would slip past this check.
    void TearDown() override { EXPECT_EQ(Logged().Count("secret"), 0) << "a token was logged"; }

    void Listen() {
        network.OnData.Add([this](const MessagePtr& message) { handled.push_back(message); });
    }

    // Leaves the manager signed in on connection 0. A failed ASSERT returns from this helper
    // alone, so the calling test is marked as failed but still runs on.
    void SignIn() {
        Listen();
        peer.Listen();
        network.Connect();
        ASSERT_TRUE(PeerGets(0, SignInText("secret-1")));
    }

    // Waits for exactly this many: if the count jumps past the number within one frame, the wait
    // runs to its limit and fails.
    bool Handles(size_t messages) {
        return RunUntil([&] { return handled.size() == messages; });
    }

    // Succeeds by letting the whole span pass, so each success costs 150 ms.
    bool StaysAt(size_t connections) {
        return !RunUntil([&] { return peer.Connections() != connections; }, kSeveralReconnectDelays);
    }

    FakeHub hub;
    NetworkManager& network = *NetworkManager::Instance();
    std::vector<MessagePtr> handled;
};

TEST_F(NetworkManagerTest, LooksTheHostUpSignsInAndSendsInOrder) {
    network.LogRaw = true;
    SignIn();
    EXPECT_EQ(network.GameServerIp, "127.0.0.1");
    EXPECT_FALSE(hub.PanelShown);

    // More than the socket takes at once, so that the writes have to queue.
    const std::string name(2'000'000, 'n');
    std::string expected = SignInText("secret-1");
    for (const ChangeDisplayNameRequest& request : {ChangeDisplayNameRequest(name), ChangeDisplayNameRequest("b")}) {
        network.Send(request);
        network.Send(PingRequest());
        expected += request.ToJson() + std::string(kPing);
    }
    // The wait ends on size alone, and surplus bytes are left for the comparison below. That one
    // is an EXPECT_TRUE because EXPECT_EQ would print both strings of some two million characters
    // on a mismatch.
    ASSERT_TRUE(RunUntil([&] { return peer.Received()[0].size() >= expected.size(); }));
    EXPECT_TRUE(peer.Received()[0] == expected);
    EXPECT_EQ(Logged().Count(R"(SND: </color>: {"$type":"AuthRequest","MesId":1,"Tok":"***","Ver":7})"), 1);
    EXPECT_EQ(Logged().Count("PingRequest"), 0);

    peer.Send(kPong);
    ASSERT_TRUE(Handles(1));
    EXPECT_EQ(Logged().Count("RCV: "), 0);
    EXPECT_GE(Logged().Count("RCV RAW: "), 1);
}

TEST_F(NetworkManagerTest, AReplyReachesTheSubscribersAndThenItsListenerOnce) {
    SignIn();
    std::vector<size_t> handledAtReply;
    LeaderboardRequest request;
    network.Send(request, [&](const MessagePtr&) { handledAtReply.push_back(handled.size()); });
    // A listener matched by order instead of by guid would be caught here, since the repeated
    // reply below would go to it.
    network.Send(LeaderboardRequest(), [](const MessagePtr&) { FAIL() << "not its reply"; });
    EXPECT_THAT(request.MessageGuid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    ASSERT_TRUE(PeerGets(0, request.MessageGuid));

    const std::string reply = fmt::format(R"({{"$type":"DataUpdate","MesGui":"{}"}})", request.MessageGuid.c_str());
    peer.Send(std::string(kPong) + reply + reply);
    ASSERT_TRUE(Handles(3));
    // The pong is the first message handled and the reply the second, so a 2 shows that OnData saw
    // the reply before its listener did. The repeat brings the count to 3 but finds no listener
    // left.
    EXPECT_THAT(handledAtReply, ElementsAre(2));
}

TEST_F(NetworkManagerTest, PartListenersGetTheirPartOfTheNextUpdateInDeclaredOrder) {
    Listen();
    std::vector<std::string> calls;
    network.Send<AuctionsData>(PingRequest(), [&](const std::shared_ptr<AuctionsData>& auctions) {
        calls.push_back(fmt::format("page {}", auctions->CurrentPage));
    });
    network.Send<MapData>(PingRequest(), [&](const auto& map) { calls.emplace_back(map ? "map" : "no map"); });
    network.Send<Nullable<List<Building>>>(
        PingRequest(), [&](const auto& buildings) { calls.push_back(fmt::format("{} buildings", buildings.size())); });

    // The text names the buildings before the auctions and the listeners were added auctions
    // first, yet the map comes first and the auctions last. The absent map is reported as null,
    // the arena update uses up no listener, and the second update calls none again.
    const std::string update = R"({"$type":"DataUpdate","AvaBui":[{},{}],"AucDat":{"CurPag":4}})";
    network.ReceiveReplay(R"({"$type":"ArenaDataUpdate"})" + update + update);
    Step();
    EXPECT_THAT(calls, ElementsAre("no map", "2 buildings", "page 4"));
}

TEST_F(NetworkManagerTest, MessagesWaitForASubscriberAndOutlastOneThatFails) {
    network.ReceiveReplay(R"({"MesId":1}{"MesId":2}{"MesId":3})");
    Step(2);
    Listen();
    network.OnData.Add([](const MessagePtr& message) {
        // Message 2 is a bare wrapper, so asking it for data throws. The collector was added
        // earlier and has it already, hence 2 handled in this frame, while message 3 waits for the
        // next.
        if (message->MessId == MessageIdentifier::AuthRes) message->GetData();
    });
    Step();
    EXPECT_EQ(handled.size(), 2u);
    EXPECT_EQ(Logged().Lines(Log::Level::Exception).size(), 1u);
    Step();
    EXPECT_EQ(handled.size(), 3u);
}

TEST_F(NetworkManagerTest, ADropInMidMessageReconnectsWithAFreshTokenAndNoTail) {
    SignIn();
    // The cut falls inside a string. If this tail were kept, the pong's six quotes would leave
    // that string open at its closing brace, no message would end, and Handles(1) would run out.
    peer.Send(R"({"$type":"DataUpdate","MesGui":"cut)");
    peer.Drop();
    ASSERT_TRUE(PeerGets(1, SignInText("secret-2")));
    EXPECT_TRUE(hub.PanelShown);
    EXPECT_EQ(hub.Text, "Reconnecting...");

    peer.Send(kPong);
    ASSERT_TRUE(Handles(1));
    EXPECT_FALSE(hub.PanelShown);
}

TEST_F(NetworkManagerTest, WithoutAnAuthUserAReconnectRepeatsTheToken) {
    hub.SignedIn = false;
    peer.Listen();
    // The hub would have given out secret-1, so seeing secret-id twice shows that it was not
    // asked.
    network.Connect("secret-id");
    ASSERT_TRUE(PeerGets(0, SignInText("secret-id")));
    peer.Drop();
    EXPECT_TRUE(PeerGets(1, SignInText("secret-id")));
}

TEST_F(NetworkManagerTest, RetriesAFailedLookupAFailedTokenAndARefusal) {
    // A label this long is turned down without asking any name server.
    Config::Override("GameServerHost", std::string(100, 'x') + ".invalid");
    hub.TokenFailures = 2;
    network.Connect();
    ASSERT_TRUE(RunUntil([&] { return Logged().Count("could not be looked up") >= 2; }));
    EXPECT_TRUE(hub.PanelShown);

    Config::Override("GameServerHost", "localhost");
    // The port refuses connections until peer.Listen, and two errors show that one refusal leads
    // to a further attempt.
    ASSERT_TRUE(RunUntil([&] { return Logged().Count("NetworkManager:OnError: ") >= 2; }));
    EXPECT_EQ(Logged().Count("No sign-in token"), 2);
    // Sent while nothing is connected. The exact comparison at the end shows that it is dropped
    // and not kept for the next connection.
    network.Send(LeaderboardRequest());

    peer.Listen();
    ASSERT_TRUE(PeerGets(0, "AuthRequest"));
    EXPECT_TRUE(StaysAt(1));
    EXPECT_EQ(peer.Received()[0], SignInText(fmt::format("secret-{}", hub.TokensGiven)));
}

TEST_F(NetworkManagerTest, AStalledPeerIsLeftAfterThreePings) {
    network.Timing.Ping = 30ms;
    SignIn();
    ASSERT_TRUE(PeerGets(1, "AuthRequest"));
    EXPECT_EQ(peer.Received()[0], fmt::format("{0}{1}{1}{1}", SignInText("secret-1"), kPing));
}

TEST_F(NetworkManagerTest, AnyByteKeepsTheConnectionAlive) {
    network.Timing.Ping = 150ms;
    SignIn();
    const size_t fivePings = SignInText("secret-1").size() + 5 * kPing.size();
    // The condition itself sends a space each round. Spaces form no message, yet five pings must
    // arrive on one connection, where a silent peer is left after three.
    EXPECT_TRUE(RunUntil([&] {
        peer.Send(" ");
        return peer.Received()[0].size() >= fivePings;
    }));
    EXPECT_EQ(peer.Connections(), 1u);
}

TEST_F(NetworkManagerTest, AnEndlessMessageCostsTheConnection) {
    SignIn();
    // The brace and the spaces make an unfinished object one byte over the limit.
    peer.Send("{" + std::string(MessageFramer::kMaxTailBytes, ' '));
    ASSERT_TRUE(PeerGets(1, "AuthRequest"));
    peer.Send(kPong);
    EXPECT_TRUE(Handles(1));
}

TEST_F(NetworkManagerTest, AStopFromAHandlerIsFinalUntilTheNextSignIn) {
    SignIn();
    const ListenerId stopper = network.OnData.Add([&](const MessagePtr&) { network.DisconnectAndStop(); });
    // So many pongs can leave messages queued behind the one whose handler stops the manager; the
    // stop must hold all the same.
    for (int i = 0; i < 200; ++i) peer.Send(kPong);
    ASSERT_TRUE(RunUntil([&] { return peer.OpenConnections() == 0; }));
    EXPECT_TRUE(StaysAt(1));
    EXPECT_FALSE(hub.PanelShown);

    network.OnData.Remove(stopper);
    network.Connect();
    ASSERT_TRUE(PeerGets(1, "AuthRequest"));
    peer.Drop();
    ASSERT_TRUE(PeerGets(2, "AuthRequest"));

    // Being turned away after a reconnect must not leave the panel up.
    network.OnData.Add([&](const MessagePtr&) { network.DisconnectAndStop(); });
    peer.Send(kPong);
    ASSERT_TRUE(RunUntil([&] { return peer.OpenConnections() == 0; }));
    EXPECT_FALSE(hub.PanelShown);
}

TEST_F(NetworkManagerTest, AStopVoidsAReconnectThatIsUnderWay) {
    SignIn();
    hub.HoldsTokens = true;
    peer.Drop();
    ASSERT_TRUE(RunUntil([&] { return hub.Held != nullptr; }));
    network.DisconnectAndStop();
    // The answer comes after the stop, so the sign-in it belonged to must not open a second
    // connection.
    hub.Held("secret-late");
    EXPECT_TRUE(StaysAt(1));
}

TEST_F(NetworkManagerTest, TheDebugKeyDropsAndDestructionStops) {
    SetDevelopmentBuild(true);
    SignIn();
    Input::Inject(KeyEvent{Key{'d'}, true});
    ASSERT_TRUE(PeerGets(1, "AuthRequest"));

    network.Object().Destroy();
    EXPECT_TRUE(RunUntil([&] { return peer.OpenConnections() == 0; }));
    EXPECT_TRUE(StaysAt(2));
}

TEST_F(NetworkManagerTest, AsksTheWebHostForTheAddress) {
    peer.Listen();
    Config::Override("WebHost", fmt::format("http://127.0.0.1:{}", peer.Port()));
    std::string address;
    network.StartRoutine(NetworkManager::GetGameServerIp([&](const std::string& text) { address = text; }));
    ASSERT_TRUE(PeerGets(0, "GET /sip.php "));
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n10.0.0.7");
    EXPECT_TRUE(RunUntil([&] { return address == "10.0.0.7"; }));
}

}  // namespace
}  // namespace tavo::test
