#pragma once

#include <memory>

#include "protocol/messages/arena_data_update.h"

namespace tavo {

/// The arena's part of the state hub.
const KeshServer::ArenaDataUpdate& ArenaState();

/// The server's tuning of the arena, from the state hub. While there is none it is all zeros, which is logged once.
const KeshServer::ArenaDataConfiguration& ArenaRules();

/// The first row of the server's skill table with that id, if any.
std::shared_ptr<KeshServer::ArenaSkillServerData> FindSkillRow(int skillId);

}  // namespace tavo
