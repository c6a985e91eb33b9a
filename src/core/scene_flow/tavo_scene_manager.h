#pragma once

#include <functional>
#include <string>

#include "base/instanced_manager.h"
#include "engine/core/event.h"

namespace tavo {

enum class TavoScenes { None = 0, Map = 1, ArenaMain = 2, ArenaDungeon1 = 3 };

/// The lobby's manager, as the scene flow finds it in the lobby scene.
class ArenaLobby {
public:
    /// While true, the lobby starts without the server's data.
    bool OfflineMode = true;

    /// Called three frames after the lobby scene has loaded.
    virtual void InitArenaManager() = 0;

protected:
    ~ArenaLobby() = default;
};

class TopBarSwitch {
public:
    /// Shows the arena's top bar in place of the town's top buttons, or the other way round.
    virtual void ShowArenaTopBar(bool arena) = 0;

protected:
    ~TopBarSwitch() = default;
};

/// Moves the player between the town, which stays loaded, the arena's lobby and a battle. A change that is asked for
/// during another is refused, for the one under way decides where the player ends up; the callbacks run when theirs
/// is over, so they may ask for the next.
class TavoSceneManager : public InstancedManager<TavoSceneManager> {
public:
    TavoScenes ActiveScene = TavoScenes::None;
    Ref<TopBarSwitch> TopBars;

    /// No callback will come: a scene could not be loaded, or a battle was asked for, or its scene to be unloaded,
    /// during another change. A failed battle leads back to the lobby, a failed lobby to the town.
    Event<> OnLoadFailed;

    bool IsChangingScene() const { return change_.IsRunning(); }

    void LoadArenaMain();
    void LeaveArenaMain();
    void LoadArenaDungeon(std::function<void()> callback = {});
    /// Does nothing, and never calls back, while the lobby is the engine's active scene.
    void UnloadDungeon(std::function<void()> callback = {});
    void LeaveArenaDungeonGoToLobby();
    /// Sets ActiveScene and shows the objects and the top bar that go with it; it loads nothing.
    void ShowSide(TavoScenes scene);

    void OnCreate() override { ActiveScene = TavoScenes::Map; }

private:
    /// False when another change is under way, and `change` is dropped.
    bool Begin(StepRoutine change);
    void EndWith(const std::function<void()>& callback);

    StepRoutine EnterLobby();
    StepRoutine StartLobby();
    StepRoutine LeaveLobby();
    StepRoutine RestoreTown();
    StepRoutine EnterBattle(std::function<void()> callback);
    StepRoutine LeaveBattle(std::function<void()> callback);

    RoutineHandle change_;
};

}  // namespace tavo
