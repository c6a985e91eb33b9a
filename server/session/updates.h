#pragma once

#include "protocol/messages/responses.h"
#include "server/player/player.h"

// The messages that tell a client of its state. They share nothing with the player or the world.
namespace tavo::server {

std::shared_ptr<AuthResponse> SignInReply(const Player& player);

/// Has the next updates carry the whole state.
void MarkEverythingChanged(Player& player);

/// The parts that changed since the last call; null when there are none.
MessagePtr TakeTownUpdate(Player& player);
MessagePtr TakeArenaUpdate(Player& player);

/// Both of those that exist, the town's last.
std::vector<MessagePtr> TakeUpdates(Player& player);

}  // namespace tavo::server
