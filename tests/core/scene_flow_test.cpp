/*
 * Drives TavoSceneManager between the town, the arena lobby and the battle, with nearly empty
 * scenes registered under the paths the loader gives. A load call only begins a change; Finish
 * lets a second pass and then checks that the active scene, the town's world, the arena flag and
 * the loaded scenes agree. Callbacks with ADD_FAILURE prove that a refused or failed change never
 * runs its completion. The last test swaps the asset delivery to follow a bundle download.
 */
#include <gtest/gtest.h>

#include "base/orientation.h"
#include "core/hub/static_manager.h"
#include "core/scene_flow/inter_scene_manager.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text/text.h"
#include "services/services.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

// Counts the starts made while not in offline mode. The count lives in the fixture, because this
// component goes away with its scene and each new lobby brings another.
struct CountingLobby : Component, ArenaLobby {
    explicit CountingLobby(int& starts) : Starts(starts) {}
    void InitArenaManager() override { Starts += OfflineMode ? 0 : 1; }
    int& Starts;
};

class SceneFlow : public test::EngineTest {
protected:
    SceneFlow() {
        Scene& town = scenes.LoadNow("Town", [](Scene&) {});
        world = town.AddObject("World");
        InterSceneManager::Instance()->MapObjects = {world};
        hub.LoadingPanel = town.AddObject("LoadingPanel");
        hub.LoadingPanel->Add<ui::FadeGroup>();
        // The child is made before the first Step; the tests read its text through
        // hub.LoadingText.
        hub.LoadingPanel->AddChild("LoadingText").Add<ui::Text>();
        hub.LoadingPanel->SetActive(false);
        // Runs on each load and reads brokenPath at that time, so a test can choose the failing
        // scene after the registration.
        scenes.Register(lobbyPath, [this](Scene& scene) { Enter(lobbyPath, scene).Add<CountingLobby>(lobbyStarts); });
        scenes.Register(battlePath, [this](Scene& scene) { Enter(battlePath, scene); });
        Step();
    }

    SceneObject& Enter(const std::string& path, Scene& scene) const {
        // Thrown while the scene is being set up, before it holds any object.
        if (path == brokenPath) throw AssetError("broken");
        return scene.AddObject("Manager");
    }

    void Finish(TavoScenes expected) {
        StepSeconds(1);
        EXPECT_FALSE(flow.IsChangingScene());
        EXPECT_FALSE(hub.LoadingPanel->IsActive());
        EXPECT_EQ(flow.ActiveScene, expected);
        EXPECT_EQ(world->IsActive(), expected == TavoScenes::Map);
        EXPECT_EQ(hub.InArena, expected != TavoScenes::Map);
        // Lobby and battle are never loaded together: entering one must unload the other, and
        // returning to town unloads both.
        EXPECT_EQ(scenes.Find(lobbyPath) != nullptr, expected == TavoScenes::ArenaMain);
        EXPECT_EQ(scenes.Find(battlePath) != nullptr, expected == TavoScenes::ArenaDungeon1);
    }

    const std::string lobbyPath = SceneAssetBundleLoader::LobbyScenePath();
    const std::string battlePath = SceneAssetBundleLoader::BattleScenePath();
    std::string brokenPath;
    int lobbyStarts = 0;
    Scenes& scenes = EngineState<Scenes>();
    StaticManager& hub = *StaticManager::Instance();
    TavoSceneManager& flow = *TavoSceneManager::Instance();
    Ref<SceneObject> world;
};

TEST_F(SceneFlow, GoesFromTownThroughTwoBattlesAndBack) {
    // Starts in portrait, so that the turn to landscape in the arena and the turn back in town can
    // both be seen.
    Screen::SetWindowSize({720, 1280});
    flow.LoadArenaMain();
    // Read without a step in between: the text is set as soon as the change begins.
    EXPECT_EQ(hub.LoadingText->GetText(), "Loading Arena");
    flow.LoadArenaDungeon([] { ADD_FAILURE() << "a change during another is refused"; });
    Finish(TavoScenes::ArenaMain);
    EXPECT_TRUE(KeshServer::Utilities::IsLandscape());

    int battles = 0;
    const auto fight = [&] { flow.LoadArenaDungeon([&] { ++battles; }); };
    fight();
    Finish(TavoScenes::ArenaDungeon1);
    // The next battle is asked for inside the completion of the unload. The running change must be
    // over by then, or the new request would be refused.
    flow.UnloadDungeon(fight);
    Finish(TavoScenes::ArenaDungeon1);
    EXPECT_EQ(battles, 2);
    // Going from battle to battle does not pass through the lobby; only leaving for it, below,
    // starts it again.
    EXPECT_EQ(lobbyStarts, 1);

    flow.LeaveArenaDungeonGoToLobby();
    Finish(TavoScenes::ArenaMain);
    EXPECT_EQ(lobbyStarts, 2);
    flow.LeaveArenaMain();
    Finish(TavoScenes::Map);
    EXPECT_FALSE(KeshServer::Utilities::IsLandscape());
    EXPECT_EQ(hub.LoadingPanel->Get<ui::FadeGroup>()->Alpha, 1) << "a later reconnect shows it without a fade";
}

TEST_F(SceneFlow, ABattleAskedForDuringAnotherChangeIsRefusedAndSaysSo) {
    int refusals = 0;
    // A refused caller's completion never runs, so this event is how it learns of the refusal.
    flow.OnLoadFailed.Add([&] { ++refusals; });
    flow.LoadArenaMain();
    flow.LoadArenaDungeon([] { ADD_FAILURE() << "a change during another is refused"; });
    EXPECT_EQ(refusals, 1);
    Finish(TavoScenes::ArenaMain);

    flow.LoadArenaDungeon();
    flow.UnloadDungeon([] { ADD_FAILURE() << "the battle is still loading"; });
    flow.LoadArenaMain();
    // Of the two refused calls above, UnloadDungeon raises the event and LoadArenaMain does not,
    // so the count goes from 1 to 2.
    EXPECT_EQ(refusals, 2) << "the town's button waits for nothing";
    Finish(TavoScenes::ArenaDungeon1);
    EXPECT_EQ(refusals, 2);
}

TEST_F(SceneFlow, AFailedLoadReturnsToWhereItStarted) {
    const test::LogCapture log;
    // The lobby fails when entered from town, so the town must come back, with its world visible
    // and the panel hidden.
    brokenPath = lobbyPath;
    flow.LoadArenaMain();
    Finish(TavoScenes::Map);

    // The lobby loads again now that the battle is the broken one, so this failure has to lead
    // back to the lobby and not to the town.
    brokenPath = battlePath;
    flow.LoadArenaMain();
    Finish(TavoScenes::ArenaMain);
    flow.LoadArenaDungeon([] { ADD_FAILURE() << "there is no battle"; });
    Finish(TavoScenes::ArenaMain);
    EXPECT_EQ(log.Count("broken"), 2);
}

TEST_F(SceneFlow, BundleLoadersHideOnlyOnceTheBundleHasArrived) {
    struct Delivery : AssetDelivery {
        // Hands out the same request each time. The test changes its content in place, and the
        // loader sees the download finish.
        std::shared_ptr<const BundleRequest> Fetch(const std::string&) override { return Request; }
        std::shared_ptr<BundleRequest> Request = std::make_shared<BundleRequest>();
    };
    const test::LogCapture log;
    const auto delivery = std::make_shared<Delivery>();
    Services::Current().Assets = delivery;
    SceneAssetBundleLoader& loader = *SceneAssetBundleLoader::Instance();
    loader.ArenaLoader = {SceneObject::Create("Loader")};

    // The failed download comes first, while the loader is still visible; the successful one then
    // hides it. Each round begins with a request that is not done.
    for (const bool arrives : {false, true}) {
        *delivery->Request = {};
        loader.LoadArenaBundle();
        *delivery->Request = {.IsDone = true, .Bundle = arrives ? std::optional(AssetBundle{"arena"}) : std::nullopt};
        Step(2);
        EXPECT_EQ(loader.ArenaLoader[0]->IsActive(), !arrives);
    }
}

}  // namespace
}  // namespace tavo
