/*
 * Runs each scene change as one routine, whose handle in change_ lets Begin refuse a second one
 * meanwhile. Lobby changes happen behind the loading panel: cover, turn the screen, switch the
 * visible side, load or unload, uncover. Battle changes load or unload without the panel and end
 * with the caller's callback. ActiveScene records which side is shown, and also tells a failed
 * battle where to return.
 */
#include "core/scene_flow/tavo_scene_manager.h"

#include "base/scene_helpers.h"
#include "core/hub/static_manager.h"
#include "core/scene_flow/inter_scene_manager.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "core/scene_flow/switch_orientation.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

using KeshServer::EngineExtensions::GetAwaiter;

constexpr int kFramesBeforeLobbyStart = 3;

const std::string& LobbyPath() {
    return SceneAssetBundleLoader::Instance()->ScenePaths[0];
}

const std::string& BattlePath() {
    return SceneAssetBundleLoader::Instance()->ScenePaths[1];
}

/// Waits until the callback that `start` is given has been called.
RoutineWait WaitForCallback(const std::function<void(std::function<void()>)>& start) {
    // The callback takes its own copy of the operation, as it may be called frames after this
    // function has returned.
    const AsyncOperation operation;
    start([operation] { operation.Complete(true); });
    return GetAwaiter(operation);
}

RoutineWait CoverScreen(std::string_view text) {
    StaticManager* hub = StaticManager::Instance();
    hub->SetLoadingText(text, true);
    return WaitForCallback(std::bind_front(&StaticManager::ShowLoadingPanelFadeIn, hub));
}

RoutineWait UncoverScreen() {
    return WaitForCallback(std::bind_front(&StaticManager::HideLoadingPanelFadeOut, StaticManager::Instance()));
}

RoutineWait TurnScreen(bool landscapeOnly) {
    return WaitForCallback(
        [=](auto done) { KeshServer::Utilities::SwitchOrientation(landscapeOnly, std::move(done)); });
}

}  // namespace

void TavoSceneManager::LoadArenaMain() {
    if (!EngineState<Scenes>().Find(LobbyPath())) Begin(EnterLobby());
}

void TavoSceneManager::LeaveArenaMain() {
    if (ActiveScene == TavoScenes::ArenaMain) Begin(LeaveLobby());
}

// The battle's callers wait for the callback, and so are told when it will not come.

void TavoSceneManager::LoadArenaDungeon(std::function<void()> callback) {
    if (!Begin(EnterBattle(std::move(callback)))) OnLoadFailed();
}

void TavoSceneManager::UnloadDungeon(std::function<void()> callback) {
    if (EngineState<Scenes>().Active().Path() == LobbyPath()) return;
    if (!Begin(LeaveBattle(std::move(callback)))) OnLoadFailed();
}

void TavoSceneManager::LeaveArenaDungeonGoToLobby() {
    if (IsChangingScene()) return;
    // The unload is started but not awaited, and the lobby's own change begins at once. The check
    // above comes first so that a refused request does not remove the battle scene in the middle
    // of another change.
    EngineState<Scenes>().Unload(BattlePath());
    LoadArenaMain();
}

bool TavoSceneManager::Begin(StepRoutine change) {
    if (IsChangingScene()) return false;
    change_ = StartRoutine(std::move(change));
    return true;
}

void TavoSceneManager::EndWith(const std::function<void()>& callback) {
    // The handle is cleared before the callback runs. The routine calling this has not finished
    // yet, so otherwise Begin would refuse a change that the callback asks for.
    change_ = {};
    if (callback) callback();
}

StepRoutine TavoSceneManager::EnterLobby() {
    co_await CoverScreen("Loading Arena");
    co_await TurnScreen(true);
    // The sides are switched only after the screen is covered and turned, so the player does not
    // see the town vanish.
    ShowSide(TavoScenes::ArenaMain);

    const AsyncOperation load = EngineState<Scenes>().Load(LobbyPath());
    co_await GetAwaiter(load);
    if (!load.Succeeded()) {
        OnLoadFailed();
        // The town is put back, with the screen freed and InArena false, while the panel still
        // covers it.
        co_await RestoreTown();
        co_await UncoverScreen();
        co_return;
    }

    StaticManager::Instance()->InArena = true;
    // The fade starts here and runs alongside the lobby's start. It is awaited last, so the change
    // counts as running until both are over.
    const RoutineWait uncovered = UncoverScreen();
    co_await StartLobby();
    co_await uncovered;
}

StepRoutine TavoSceneManager::StartLobby() {
    co_await WaitFrames(kFramesBeforeLobbyStart);
    if (auto* lobby = FindComponent<ArenaLobby>()) {
        lobby->OfflineMode = false;
        lobby->InitArenaManager();
    }
}

StepRoutine TavoSceneManager::LeaveLobby() {
    co_await CoverScreen("Going Back to Kingdom");
    co_await RestoreTown();
    co_await GetAwaiter(EngineState<Scenes>().Unload(LobbyPath()));
    co_await UncoverScreen();
}

StepRoutine TavoSceneManager::RestoreTown() {
    co_await TurnScreen(false);
    ShowSide(TavoScenes::Map);
    StaticManager::Instance()->InArena = false;
}

StepRoutine TavoSceneManager::EnterBattle(std::function<void()> callback) {
    auto& scenes = EngineState<Scenes>();
    if (ActiveScene == TavoScenes::ArenaMain) {
        // Marks that the lobby has been given up for this battle; the failure branch below relies
        // on it.
        ActiveScene = TavoScenes::ArenaDungeon1;
        scenes.Unload(LobbyPath());
    }

    const AsyncOperation load = scenes.Load(BattlePath());
    co_await GetAwaiter(load);
    if (load.Succeeded()) {
        scenes.SetActive(*scenes.Find(BattlePath()));
        EndWith(callback);
        co_return;
    }
    OnLoadFailed();
    // From the lobby, a failed load goes back there; from the town, ActiveScene is still Map and
    // the player stays. EnterLobby is awaited directly because this routine is still the running
    // change, and Begin would refuse a new one.
    if (ActiveScene == TavoScenes::ArenaDungeon1) co_await EnterLobby();
}

StepRoutine TavoSceneManager::LeaveBattle(std::function<void()> callback) {
    co_await GetAwaiter(EngineState<Scenes>().Unload(BattlePath()));
    EndWith(callback);
}

void TavoSceneManager::ShowSide(TavoScenes scene) {
    ActiveScene = scene;
    // Every scene but Map counts as the arena's side, so a battle hides the town just as the lobby
    // does.
    const bool town = scene == TavoScenes::Map;
    if (TopBars) TopBars->ShowArenaTopBar(!town);
    InterSceneManager::Instance()->MapObjectsSetActive(town);
}

}  // namespace tavo
