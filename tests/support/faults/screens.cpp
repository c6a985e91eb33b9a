/*
 * Lists the screens that can be opened and plays the game to them. Open enters the town, runs the
 * screen's approach if it has one, then the caller's hook, and last the taps. The approaches to
 * the arena build on one another, from lobby to battle to result, and each waits for its scene or
 * button before the next step.
 */
#include "tests/support/faults/screens.h"

#include "arena/hub/result/arena_loading_manager.h"
#include "engine/input/selectable.h"
#include "engine/scene/scenes.h"
#include "tests/support/lobby_fixture.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/quests/quest_placement_behaviour.h"

namespace tavo::test {
namespace {

// Selects a thing in the town directly instead of tapping it. It needs at least one Thing in the
// scene with a Selectable on or below it. The unused player is there to fit the signature of
// Approach.
template <class Thing>
void SelectFirst(Player&) {
    FindComponent<Thing>()->Object().template GetInChildren<Selectable>()->Select();
}

void GoToLobby(Player& player) {
    player.Tap("Buttons/Arena");
    WaitForScene(player, TavoScenes::ArenaMain);
}

void GoToBattle(Player& player) {
    GoToLobby(player);
    player.Tap("BattleTab/Fight");
    WaitForScene(player, TavoScenes::ArenaDungeon1);
}

void WinBattle(Player& player) {
    GoToBattle(player);
    // Wiping team B brings the victory about without a fight played out; the result is there once
    // its button can be tapped.
    LobbyFixture::Wipe(FindComponent<BattleManager>()->TeamB);
    player.WaitUntil([&] { return player.CanTap("Result/Lobby"); });
}

}  // namespace

const std::vector<GameScreen>& GameScreens() {
    // Built at the first call and kept, so references to the entries stay valid.
    static const std::vector<GameScreen> screens{
        {"Portrait", {}, &Player::Turn},
        {"Workshop", {"Buttons/Crafting"}},
        {"Builder", {"Buttons/Build"}},
        {"BuilderInfo", {"Buttons/Build", "Building/InfoButton"}},
        {"Placement", {"Buttons/Build", "Buildings/Building"}},
        {"Building", {}, SelectFirst<BuildingsBehaviour>},
        {"Visitor", {}, SelectFirst<QuestPlacementBehaviour>},
        {"Quests", {"Buttons/Quests"}},
        {"Market", {"Buttons/Market"}},
        {"MyOffers", {"Buttons/Market", "MyAuctionsTab"}},
        {"Settings", {"Buttons/Settings"}},
        {"Profile", {"Player/Profile"}},
        {"Avatars", {"Player/Profile", "ChangeAvatar"}},
        {"Leaderboard", {"Buttons/Social", "Drawer/Leaderboard"}},
        {"Store", {"Buttons/Shop"}},
        {"Lobby", {}, GoToLobby},
        {"Character", {"Tabs/Character"}, GoToLobby},
        {"Appearance", {"Tabs/Character", "EditAppearance"}, GoToLobby},
        {"Gear", {"Tabs/Character", "GearButtons/MainHand"}, GoToLobby},
        {"Skills", {"Tabs/Skills"}, GoToLobby},
        {"Forge", {"Tabs/Gear"}, GoToLobby},
        {"Battle", {}, GoToBattle},
        {"Result", {}, WinBattle},
    };
    return screens;
}

void Open(GameRig& rig, const GameScreen& screen, const std::function<void()>& beforeTaps) {
    rig.EnterTown();
    if (screen.Approach) screen.Approach(rig.player);
    if (beforeTaps) beforeTaps();
    for (const std::string& widget : screen.Taps) rig.player.Tap(widget);
}

void WaitForScene(Player& player, TavoScenes scene) {
    player.WaitUntil([scene] {
        const TavoSceneManager& flow = *TavoSceneManager::Instance();
        // The active scene alone is not enough: a change may still be running, or the loading
        // screen may still cover the scene and its widgets.
        return flow.ActiveScene == scene && !flow.IsChangingScene() &&
               !ArenaLoadingManager::Instance()->LoadingScreenHolder->IsActiveSelf();
    });
}

}  // namespace tavo::test
