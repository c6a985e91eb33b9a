#pragma once

#include "arena/battle/flow/battle_manager.h"
#include "arena/hub/lobby/arena_manager.h"
#include "arena/hub/lobby/arena_ui.h"
#include "tests/support/game_fixture.h"

namespace tavo::test {

/// The base of the tests that play the arena.
class LobbyFixture : public GameFixture {
public:
    /// Starts the game and taps its way from the town into the lobby.
    void EnterLobby();
    /// Until that scene is shown and nothing covers it.
    void WaitForScene(TavoScenes scene);
    /// From the lobby's Battle tab into the battle.
    BattleManager& Fight();
    /// Strikes down all of `team`.
    static void Wipe(const Team& team);

    /// The server answers every later `Request` with an error.
    template <class Request>
    void Refuse() {
        server.Intercept([](server::Exchange& exchange) {
            if (KeshServer::As<Request>(exchange.Request)) exchange.Refuse("Not now");
        });
    }

    static ArenaManager& Lobby() { return *FindComponent<ArenaManager>(); }
    KeshServer::ArenaCharacter SavedHero() { return ServerPlayer().Arena.Hero; }
};

}  // namespace tavo::test
