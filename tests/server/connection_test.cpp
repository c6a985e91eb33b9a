/*
 * Talks to the server over real sockets, where the other tests ask it directly. A small blocking
 * client writes JSON messages, cuts the incoming bytes back into messages and waits for one of a
 * given class. With it the tests follow sign-in, pushed updates, held and refused replies, and
 * going offline. Two further tests cover what is stored between server runs and what the web port
 * serves. The order of writes and waits matters, since waiting for one message discards those that
 * came before it.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/render/picture_formats.h"
#include "protocol/wire/message_framer.h"
#include "tests/server/server_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace tavo::server {
namespace {

using testing::HasSubstr;

/// A blocking client of a port on the loopback interface.
class Caller {
public:
    explicit Caller(uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        // Without a receive timeout a reply that never comes would hang the whole test run; this
        // way recv gives up after ten seconds.
        const timeval patience{.tv_sec = 10};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        IsConnected = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Caller(const Caller&) = delete;
    ~Caller() { close(socket_); }

    // MSG_NOSIGNAL keeps a write to a closed connection from raising SIGPIPE, which would end the
    // test process.
    void Write(const std::string& bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Empty once the peer has closed.
    std::string Read() const {
        std::string bytes(1 << 16, '\0');
        // recv returns -1 on an error or timeout. Raising that to 0 makes both look like a closed
        // connection: an empty string.
        bytes.resize(std::max<ssize_t>(recv(socket_, bytes.data(), bytes.size(), 0), 0));
        return bytes;
    }

    /// The next message of that class; others are passed over.
    template <class Wanted>
    Wanted Await() {
        // Looks through the inbox first and reads from the socket only when it is empty. Messages
        // behind the match stay for the next call, so callers must wait for replies in the order
        // they arrive.
        for (;;) {
            for (; !inbox_.empty(); inbox_.pop_front()) {
                if (const auto wanted = As<Wanted>(inbox_.front())) return inbox_.pop_front(), *wanted;
            }
            // TCP keeps no message boundaries: one read may end inside a message or hold several.
            // The framer therefore lives as long as the connection.
            const std::string bytes = Read();
            if (bytes.empty()) throw std::runtime_error("no such message came");
            std::ranges::copy(framer_.Feed(bytes), std::back_inserter(inbox_));
        }
    }

    // The first DataUpdate after the AuthResponse is the full state; later ones may carry only a
    // part.
    DataUpdate SignIn(const char* token) {
        Write(AuthRequest(token, 1).ToJson());
        Await<AuthResponse>();
        return Await<DataUpdate>();
    }

    bool IsConnected = false;

private:
    int socket_;
    MessageFramer framer_;
    std::deque<MessagePtr> inbox_;
};

class ServerConnectionTest : public ServerTest {};

TEST_F(ServerConnectionTest, SignsInOnlyACurrentClientWithAGoodTokenAndThenKeepsItUpToDate) {
    Caller caller(Server.Port());
    // Three messages go out in one write and are answered in order: not signed in, a token with
    // nothing after its prefix, and client version 0 where 1 is accepted.
    caller.Write(LeaderboardRequest().ToJson() + AuthRequest("local.", 1).ToJson() + AuthRequest("x", 0).ToJson());
    EXPECT_THAT(caller.Await<ErrorResponse>().ErrorDescription, HasSubstr("not signed in"));
    EXPECT_EQ(caller.Await<ErrorResponse>().ErrorId, ErrorResponse::ErrorIdType::WrongCredentials);
    caller.Await<AppVersionUpdateResponse>();

    Server.Advance(7);
    const DataUpdate first = caller.SignIn("local.tester.4");
    // The player is known by the middle part of the token, so this is the same one that SetUp
    // created.
    EXPECT_THAT(Server.SignedIn(), testing::ElementsAre(kToken));
    EXPECT_EQ(first.Inventory->LastProcessingTime, Server.Now());
    EXPECT_FALSE(first.Map->MapPlacements.empty());
    Server.Advance(10);
    const DataUpdate tick = caller.Await<DataUpdate>();
    EXPECT_EQ(tick.Updated, DataToUpdate::Inventory);
    // Wood starts at 60 and has grown by 7, half of the 14 that twenty seconds bring in the town
    // tests.
    EXPECT_EQ(tick.Inventory->ResourcesAmount[0], 67);
}

TEST_F(ServerConnectionTest, AnInterceptorHoldsAndRefusesRepliesThatKeepTheirRequestsId) {
    Caller caller(Server.Port());
    caller.SignIn(kToken);
    Server.Intercept([](Exchange& exchange) {
        // Set anew for each exchange, so just the crafting reply is held back. The land request is
        // refused instead.
        exchange.Held = As<CraftingOrderReq>(exchange.Request) != nullptr;
        if (As<BuySegmentRequest>(exchange.Request)) exchange.Refuse("Not today");
    });
    CraftingOrderReq order(kPlank, 1);
    order.MessageGuid = "order";
    BuySegmentRequest land({0, 2});
    land.MessageGuid = "land";
    caller.Write(order.ToJson() + land.ToJson());
    // The order was written first, yet the refusal arrives first because the order's reply is
    // held. The MessageGuid tells the client which request an answer belongs to.
    EXPECT_EQ(caller.Await<ErrorResponse>().MessageGuid, "land");
    EXPECT_EQ(State().Wallet.Coins, 600);
    Server.ReleaseHeldReplies();
    EXPECT_EQ(caller.Await<DataUpdate>().MessageGuid, "order");

    Server.GoOffline();
    // An empty read means that the server closed the existing connection; the next line shows that
    // it takes no new one either.
    EXPECT_EQ(caller.Read(), "");
    EXPECT_FALSE(Caller(Server.Port()).IsConnected);
    Server.GoOnline();
    EXPECT_EQ(Caller(Server.Port()).SignIn(kToken).CraftingQ->CraftingOrders.size(), 1u);
}

TEST_F(ServerConnectionTest, AHeldReplyTellsOfTheStateAsItIsWhenItIsSent) {
    Edit(MakeRich);
    Caller caller(Server.Port());
    const List<QuestPlacement> visitors = AllOf<QuestPlacement>(caller.SignIn(kToken).Map->MapPlacements);
    ASSERT_FALSE(visitors.empty());
    Server.Intercept([](Exchange& exchange) { exchange.Held = As<BuySegmentRequest>(exchange.Request) != nullptr; });
    BuySegmentRequest land({0, 2});
    land.MessageGuid = "land";
    caller.Write(land.ToJson() + PingRequest().ToJson());
    // The ping was written after the land request, so its answer shows that the purchase has been
    // handled before the clock moves.
    caller.Await<PingResponse>();

    // The visitors leave while the reply is held, and the client hears of it first.
    Server.Advance(visitors[0]->Quest->AvailableUntil - Server.Now());
    EXPECT_TRUE(AllOf<QuestPlacement>(caller.Await<DataUpdate>().Map->MapPlacements).empty());
    Server.ReleaseHeldReplies();
    const DataUpdate late = caller.Await<DataUpdate>();
    EXPECT_EQ(late.MessageGuid, "land");
    EXPECT_TRUE(AllOf<QuestPlacement>(late.Map->MapPlacements).empty());
    // The late reply still includes the land that was bought, along with the visitors' departure.
    EXPECT_EQ(late.Map->MapSegments.size(), State().Segments.size());
}

TEST(ServerStorageTest, ATownOutlivesItsServerAndAnUnreadableOneIsKeptAside) {
    const test::TemporaryFolder folder;
    const char* token = "../../secret";
    // Each call yields a temporary server that is destroyed at the end of its statement, so the
    // next one can know the town only from the folder.
    const auto start = [&](int64_t now) { return LocalServer({.DataFolder = folder.Path(), .SteppedClock = now}); };
    const auto files = [&] {
        return std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.Path() / "players"), {});
    };
    start(kTestEpoch).Ask(token, std::make_shared<CraftingOrderReq>(kPlank, 5));
    // Five planks at four seconds each are done after exactly 20 seconds, although no server ran
    // in between.
    EXPECT_EQ(start(kTestEpoch + 20).ReadPlayer(token).Inventory.GetItemAmount(kPlank), 5);
    ASSERT_EQ(files().size(), 1u);
    // The token contains path steps, so neither the file's path nor its content may show it.
    EXPECT_THAT(files()[0].string() + *ReadFile(files()[0]), testing::Not(HasSubstr("secret")));

    const test::LogCapture log;
    ASSERT_FALSE(WriteFileAtomically(files()[0], "{\"Details\":"));
    EXPECT_EQ(start(kTestEpoch + 20).ReadPlayer(token).Inventory.GetItemAmount(kPlank), 0);
    // Dropping the extension gives the common stem, whichever file is listed first.
    EXPECT_EQ(ReadFile(files().at(0).replace_extension("").string() + ".unreadable"), "{\"Details\":");
}

TEST(ServerWebTest, ServesTheNewsAndEveryAvatarOnSale) {
    LocalServer server;
    const std::string address = server.WebAddress();
    // Opens a connection per request and reads until the server closes it, then cuts off the
    // headers by skipping the four characters of the blank line.
    const auto get = [&](const std::string& path) {
        const Caller caller(static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
        caller.Write("GET " + path + " HTTP/1.1\r\nHost: tavo\r\n\r\n");
        std::string response;
        for (std::string more; !(more = caller.Read()).empty();) response += more;
        return response.substr(response.find("\r\n\r\n") + 4);
    };
    EXPECT_THAT(get("/wp-json/acf/v3/posts"), HasSubstr(address + "/tavoAssets/news.jpeg"));
    EXPECT_TRUE(DecodePicture(get("/tavoAssets/news.jpeg")));
    for (const auto& avatar : Caller(server.Port()).SignIn("viewer").AvailablePurchasables) {
        EXPECT_TRUE(DecodePicture(get(fmt::format("/tavoAssets/avatars/{}.jpeg", avatar->Id)))) << avatar->Id;
    }
    EXPECT_EQ(get("/tavoAssets/avatars/../news.jpeg"), "");
    EXPECT_EQ(get("/sip.php"), "127.0.0.1");
}

}  // namespace
}  // namespace tavo::server
