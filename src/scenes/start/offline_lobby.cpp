/*
 * Runs a visit to the arena's lobby as one routine: it hides the start screen, shows the lobby,
 * and waits for the map scene before it brings the screen and camera back.
 */
#include "scenes/start/offline_lobby.h"

#include "core/scene_flow/switch_orientation.h"
#include "core/scene_flow/tavo_scene_manager.h"
#include "engine/scene/scenes.h"
#include "protocol/emulator/debug_ui.h"

namespace tavo {

void OfflineLobby::Open() {
    StartRoutine(Visit());
}

StepRoutine OfflineLobby::Visit() {
    const Ref flow(TavoSceneManager::Instance());
    StartScreen->SetActive(false);
    KeshServer::Utilities::SwitchOrientation(true);
    flow->ShowSide(TavoScenes::ArenaMain);
    Debug->DEBUG_2();
    co_await WaitUntil([] { return FindComponent<ArenaLobby>() != nullptr; });
    FindComponent<ArenaLobby>()->InitArenaManager();

    // The capture is a Ref, tested first because the manager may go while this waits.
    co_await WaitUntil([flow] { return flow && flow->ActiveScene == TavoScenes::Map; });
    Debug->MainCamera->SetActive(true);
    StartScreen->SetActive(true);
}

}  // namespace tavo
