#pragma once

#include "server/player/player.h"

namespace tavo::server {

/// Gives a blank player the island, a purse, the first orders and a hero.
void StartNewGame(Player& player, const std::string& publicId);

/// Moves the player's present to `now` and has everything happen that was due.
void CatchUp(Player& player, int64_t now);

}  // namespace tavo::server
