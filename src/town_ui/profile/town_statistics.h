#pragma once

#include <string>

namespace tavo {

struct ServerState;

/// A line each for the land, the buildings, the two quest bonuses, the crafting slots and the three resources.
std::string DefaultStatsTemplate();

/// `text` with the town's figures in place of SEGS, BUILDINGS, XPBONUS, GOLDBONUS, CRAFTINGQ, RESA, RESB and RESC.
std::string FillTownStatistics(std::string text, const ServerState& state);

}  // namespace tavo
