/*
 * Plays the ways into the game, from the first sign-in to a lost server, refused credentials, an
 * outdated client and the developer's offline lobby and emulator. Options must be set before the
 * start, as must any interception that is meant to catch the first sign-in. The tests then wait
 * for a text or for the town, and judge by the screen, the connection and the AuthRequests that
 * reached the server.
 */
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "engine/platform/links.h"
#include "engine/render/components/camera.h"
#include "protocol/connection/network_manager.h"
#include "protocol/emulator/debug_ui.h"
#include "protocol/messages/account_requests.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

using KeshServer::AuthRequest;
using testing::ElementsAre;

class StartUp : public test::GameFixture {
protected:
    // Without a remembered user the game stops at the login or server panel. A second call within
    // a test starts the game again with the options as they are then.
    void StartSignedOut() {
        options.Settings.erase("UserId");
        Start();
    }

    /// Whether the game stays away from the server for longer than a reconnect takes.
    bool StaysDisconnected() {
        // Counted before the wait, because a reconnect that was tried and refused would leave the
        // game disconnected too. Only an unchanged count shows that none was tried.
        const size_t signIns = server.Requests<AuthRequest>().size();
        player.Wait(0.5f);
        return !NetworkManager::Instance()->IsConnected() && server.Requests<AuthRequest>().size() == signIns;
    }

    // Lives as long as the fixture, so it covers the log from before the first start and can be
    // searched for tokens.
    test::LogCapture log;
};

TEST_F(StartUp, LeadsFromTheLoginPanelToTheTownAndIsRemembered) {
    StartSignedOut();
    player.WaitForText("Sign-in is local");
    EXPECT_FALSE(player.SeesWidget("Guest Login"));
    player.ScreenshotAllSizes("login");
    player.TapText("Google Play Games");
    WaitForTown();
    EXPECT_FALSE(player.SeesWidget("StartScreen/Title"));
    const std::string publicId = Hub().LoggedUser->PublicDets->PublicId;

    EnterTown();
    EXPECT_EQ(std::string(Hub().LoggedUser->PublicDets->PublicId), publicId);
    for (const auto& signIn : server.Requests<AuthRequest>()) EXPECT_EQ(log.Count(signIn->Token), 0);
}

TEST_F(StartUp, ADeveloperChoosesTheServerAndAGuestOrAUser) {
    options.Development = true;
    StartSignedOut();
    player.WaitForText("Connect");
    player.ScreenshotAllSizes("server-select");
    player.Tap("ServerSelect/Connect");
    player.WaitForText("Play as a guest");
    player.ScreenshotAllSizes("login-development");
    player.Tap("Guest Login");
    WaitForTown();

    // Names under .invalid never resolve, so reaching the town proves that the typed address was
    // used and not the stored one.
    options.Settings["GameServerHost"] = "nowhere.invalid";
    StartSignedOut();
    player.Fill("ServerSelect/AddressInput", "127.0.0.1");
    player.Fill("ServerSelect/UserID", "someone");
    player.Tap("ServerSelect/Connect");
    WaitForTown();
    // The user id typed in the panel is sent as the token, without a stop at the guest login.
    EXPECT_EQ(std::string(server.Requests<AuthRequest>().back()->Token), "someone");
}

TEST_F(StartUp, ALostServerIsWaitedFor) {
    EnterTown();
    server.GoOffline();
    player.WaitForText("Reconnecting...");
    player.ScreenshotAllSizes("reconnecting");
    // Changed while the client is cut off, so the new amount can only arrive once it has connected
    // again.
    Prepare([](server::Player& edited) { edited.Wallet.Coins = 4321; });
    server.GoOnline();
    player.WaitUntil([] { return Hub().LoggedUser->Wallet->Coins == 4321; });
    EXPECT_FALSE(player.SeesWidget("LoadingPanel"));
}

TEST_F(StartUp, WrongCredentialsLeadToTheLoginPanel) {
    // Refuses whatever is asked, and is in place before the start so that the remembered sign-in
    // meets it.
    server.Intercept([](server::Exchange& exchange) {
        exchange.Refuse("Who are you?", KeshServer::ErrorResponse::ErrorIdType::WrongCredentials);
    });
    Start();
    player.WaitForText("Facebook");
    EXPECT_TRUE(StaysDisconnected());

    // Lifted before the next attempt, which would otherwise be refused as well.
    server.Intercept({});
    player.TapText("Facebook");
    WaitForTown();
    EXPECT_FALSE(player.SeesWidget("StartScreen/Title"));
}

TEST_F(StartUp, AnOutdatedClientCanOnlyGoToTheStore) {
    std::vector<std::string> opened;
    options.Settings["AppVersion"] = "0";
    options.Settings["StorePage"] = "https://store.example/tavo";
    // The opener only records the address, so the tap opens no browser.
    Start([&] { SetLinkOpener([&](const std::string& url) { opened.push_back(url); }); });
    player.WaitForText("Update needed");
    EXPECT_TRUE(StaysDisconnected());
    player.ScreenshotAllSizes("update");
    player.Tap("UpdatePanel/GoToStore");
    EXPECT_THAT(opened, ElementsAre("https://store.example/tavo"));
}

TEST_F(StartUp, ADeveloperCanOpenTheLobbyWithoutAServer) {
    options.Development = true;
    StartSignedOut();
    player.Tap("Emulator/OfflineLobby");
    player.Wait(1);
    player.Screenshot("offline_lobby");
    // The scene and the missing Build button together show that this is the lobby and not the
    // town.
    EXPECT_EQ(EngineState<Scenes>().Active().Path(), SceneAssetBundleLoader::LobbyScenePath());
    EXPECT_FALSE(player.SeesWidget("Buttons/Build"));

    player.Tap("ArenaTop/Leave");
    player.Wait(1);
    player.Tap("ServerSelect/Connect");
    player.WaitForText("Play as a guest");
    player.TapText("Play as a guest");
    WaitForTown();
    // Going through the lobby and back must still leave the town with a main camera.
    EXPECT_TRUE(Camera::Main());
}

TEST_F(StartUp, TheEmulatorSignsThirtyClientsIn) {
    options.Development = true;
    // Builds "load0,load1" and so on up to "load29", with a comma before each but the first.
    for (int i = 0; i < 30; ++i) options.Settings["EmulatorTokens"] += fmt::format("{}load{}", i > 0 ? "," : "", i);
    StartSignedOut();
    player.Tap("Emulator/StartTraffic");
    player.WaitUntil([&] { return server.SignedIn().size() == 30; }, 120);
    player.Tap("Emulator/StopTraffic");
    // Stopping must sign all thirty out again, not just end their traffic.
    player.WaitUntil([&] { return server.SignedIn().empty(); });
}

}  // namespace
}  // namespace tavo
