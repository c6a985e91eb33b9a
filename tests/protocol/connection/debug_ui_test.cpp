/*
 * Runs the client emulator against a loopback peer and checks sign-in, reconnecting, stopping and
 * the swap of the camera for a scene. The peer listens before the emulator starts, and RunUntil
 * keeps both going until a condition holds.
 */
#include "protocol/emulator/debug_ui.h"

#include <gmock/gmock.h>

#include "tests/protocol/connection/peer_test.h"

namespace tavo::test {
namespace {

class DebugUiTest : public PeerTest {
protected:
    static DebugUi& AddEmulator() { return EngineState<Scenes>().Persistent().AddObject("Debug").Add<DebugUi>(); }
};

TEST_F(DebugUiTest, ClientsSignInWithTheirTokensComeBackAfterADropAndStop) {
    Config::Override("EmulatorTokens", "secret-a,secret-b");
    peer.Listen();
    DebugUi& emulator = AddEmulator();
    emulator.fakeUsers = 3;
    emulator.StartTestRun();

    // Three users share two tokens, so the third connects but sends nothing.
    const auto signedIn =
        testing::UnorderedElementsAre(R"({"$type":"AuthRequest","MesId":1,"Tok":"secret-a","Ver":19})",
                                      R"({"$type":"AuthRequest","MesId":1,"Tok":"secret-b","Ver":19})", "");
    ASSERT_TRUE(RunUntil([&] { return testing::Value(peer.Received(), signedIn); }));
    peer.Send("hello");
    peer.Drop();
    // The three first connections plus the one made after the drop give 4, as closed ones still
    // count.
    ASSERT_TRUE(RunUntil([&] { return peer.Connections() == 4; }));
    EXPECT_EQ(Logged().Count(" : OnMessage:\nhello"), 1);

    emulator.DEBUG_1();
    EXPECT_TRUE(RunUntil([&] { return peer.OpenConnections() == 0 && Logged().Count(" terminated") == 3; }));
    // The tokens go to the peer but must never appear in the log.
    EXPECT_EQ(Logged().Count("secret"), 0);
}

TEST_F(DebugUiTest, TheSecondActionSwapsTheCameraForAScene) {
    Scenes& scenes = EngineState<Scenes>();
    scenes.Register("Extra", [](Scene&) {});
    DebugUi& emulator = AddEmulator();
    emulator.MainCamera = scenes.Persistent().AddObject("Camera");
    emulator.ExtraScene = "Extra";
    emulator.DEBUG_2();
    Step(2);
    EXPECT_FALSE(emulator.MainCamera->IsActiveSelf());
    EXPECT_NE(scenes.Find("Extra"), nullptr);
}

}  // namespace
}  // namespace tavo::test
