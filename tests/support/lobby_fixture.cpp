/*
 * Moves between scenes by tapping the buttons a player would, and waits for each scene before
 * anything in it is used.
 */
#include "tests/support/lobby_fixture.h"

#include "arena/battle/fighter/character_behaviour.h"
#include "tests/support/faults/screens.h"

namespace tavo::test {

void LobbyFixture::EnterLobby() {
    EnterTown();
    player.Tap("Arena");
    WaitForScene(TavoScenes::ArenaMain);
}

void LobbyFixture::WaitForScene(TavoScenes scene) {
    // Unqualified, the name would find this member again and not the free function.
    test::WaitForScene(player, scene);
}

BattleManager& LobbyFixture::Fight() {
    player.Tap("BattleTab/Fight");
    WaitForScene(TavoScenes::ArenaDungeon1);
    // The battle's component is looked up only once its scene is shown.
    return *FindComponent<BattleManager>();
}

void LobbyFixture::Wipe(const Team& team) {
    constexpr int kLethal = 1'000'000;
    for (const Fighter& fighter : team) {
        // A team that faces nobody strikes itself.
        fighter->ReceiveDamage(kLethal, false, false, fighter->EnemyTarget ? *fighter->EnemyTarget : *fighter, false);
    }
}

}  // namespace tavo::test
