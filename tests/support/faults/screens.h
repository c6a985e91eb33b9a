#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/scene_flow/tavo_scene_manager.h"
#include "tests/support/game_rig.h"

namespace tavo::test {

/// Something the game can show a veteran, and the way there from the town.
struct GameScreen {
    std::string Name;
    std::vector<std::string> Taps;
    std::function<void(Player&)> Approach;  ///< Comes before the taps.

    friend void PrintTo(const GameScreen& screen, std::ostream* out) { *out << screen.Name; }
};

const std::vector<GameScreen>& GameScreens();

/// Starts the game afresh and plays to `screen`; `beforeTaps` comes between the approach and the taps.
void Open(GameRig& rig, const GameScreen& screen, const std::function<void()>& beforeTaps = {});

/// Until that scene is shown and nothing covers it.
void WaitForScene(Player& player, TavoScenes scene);

}  // namespace tavo::test
