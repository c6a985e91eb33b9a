#pragma once

#include "core/hub/server_state.h"
#include "protocol/records/building.h"
#include "protocol/records/quests.h"
#include "protocol/records/resource.h"

// What the player's means allow, going by the state hub.
namespace tavo::KeshServer::Utilities {

/// Whether the player has the price, the population, the items and the Dirov for one more of a catalogue entry.
bool CanBeBuilt(const Building& building);

bool CanCompleteQuest(const OrderQuest& quest);

/// What the town's buildings gather in one tick; always one sum for each resource.
ResourceAmounts GetRatesPerTick();
ResourceAmounts GetRatesPerTick(const ServerState& state);

}  // namespace tavo::KeshServer::Utilities
