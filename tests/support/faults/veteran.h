#pragma once

#include <string>
#include <vector>

#include "tests/support/game_rig.h"

// A player for whom every screen of the game has something to show.
namespace tavo::test {

inline constexpr int kVeteranLevel = 12;

/// Gives the rig's player a level, riches, gear, a place in the last leaderboard, a crafting order, a sale and an
/// offer.
void PrepareVeteran(GameRig& rig);

/// One sound message of every kind that the server sends the rig's player, as JSON; the whole state comes first.
std::vector<std::string> SoundMessages(GameRig& rig);

/// Gives the client a new number of coins and looks for it in the counter.
bool HudFollowsASoundMessage(GameRig& rig);

enum class Likeness { Things, ThingsAndPlaces };

/// Restarts the game, and expects the same buildings and visitors as before.
void ExpectTownAsAfterRestart(GameRig& rig, Likeness likeness);

/// Whether the client is right to hang up on this message.
bool EndsTheConnection(const KeshServer::MessagePtr& message);

}  // namespace tavo::test
