#pragma once

#include "protocol/messages/responses.h"
#include "server/player/player.h"

namespace tavo::server {

/// An ErrorResponse with text that the player reads. Only a refused sign-in is fatal.
MessagePtr Failure(ErrorResponse::ErrorIdType id, std::string reason);

/// Has the rules carry out a signed-in player's request. Returns the messages to send; the last is the answer: the
/// update of the town or the arena, whichever was asked, or an ErrorResponse.
std::vector<MessagePtr> Dispatch(Player& player, const MessagePtr& request);

}  // namespace tavo::server
