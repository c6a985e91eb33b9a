#pragma once

#include <gmock/gmock.h>

#include "tests/support/game_rig.h"

namespace tavo::test {

/// The base of the tests that play the game.
///
///     TEST_F(Market, SellsPlanks) {
///         Prepare(server::MakeRich);
///         EnterTown();
///         player.Tap("Buttons/Market");
class GameFixture : public testing::Test, public GameRig {};

}  // namespace tavo::test
