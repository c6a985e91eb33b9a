#pragma once

#include "server/player/player.h"

namespace tavo::server {

/// What a town's buildings add up to. One that is being upgraded still works at its former level.
struct TownBonuses {
    ResourceAmounts RatesPerTick = ResourceAmounts(kResourceCount);  ///< With the percentages counted in.
    ResourceAmounts Reserves = ResourceAmounts(kResourceCount);
    int QueueSlots = 0;
    double QuestCoins = 1;  ///< A factor.
    double QuestExperience = 1;
};

TownBonuses BonusesOf(const Player& player);

/// Sets the stores' limits and the crafting queue's slots after the buildings have changed.
void ApplyBonuses(Player& player);

/// Counts those who wait for their house to be finished too.
int PopulationOf(const Player& player);

/// The coins that the land and every level of every building stand for.
int64_t TownValueOf(const Player& player);

}  // namespace tavo::server
