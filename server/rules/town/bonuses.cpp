/*
 * Derives a town's yields, limits, population and worth from what is placed on it. BonusesOf adds
 * everything up afresh from the buildings, and ApplyBonuses copies the parts that the player's
 * state keeps, so it has to run whenever a building is added, finished or removed. Rates are not
 * kept there, so a harvest asks for them anew.
 */
#include "server/rules/town/bonuses.h"

#include "server/content/world.h"
#include "server/rules/town/town.h"

namespace tavo::server {

TownBonuses BonusesOf(const Player& player) {
    TownBonuses town;
    std::array<double, kResourceCount> percent{};
    for (const auto& placed : AllOf<Building>(player.Placements)) {
        // A building under way already bears its new level: one being raised to 3 works at 2. A
        // new one at level 0 asks for level -1 and is skipped if nothing is found.
        const int level = placed->BuildingLevel - (placed->CompletionTS ? 1 : 0);
        const Building* working = player.World.Buildings.Find(placed->BuildingId, level);
        if (!working) continue;
        for (size_t index = 0; index < kResourceCount; ++index) {
            town.RatesPerTick[index] += OrEmpty(working->Gathering).RatesPerTick[index];
            percent[index] += OrEmpty(working->Gathering).BonusPerc[index];
            town.Reserves[index] += OrEmpty(working->ReservesBonus).Reserves[index];
        }
        town.QueueSlots += OrEmpty(working->Production).CraftingQueueSlot;
        town.QuestCoins += OrEmpty(working->QuestBonus).GoldBonus;
        town.QuestExperience += OrEmpty(working->QuestBonus).XpBonus;
    }
    // Percentages are summed over the whole town and applied once, after the loop, so they reach
    // every building's rate whatever the order. A rate of 40 with bonuses of 10 and 15 percent
    // becomes 50.
    for (size_t index = 0; index < kResourceCount; ++index) {
        town.RatesPerTick[index] += std::llround(static_cast<double>(town.RatesPerTick[index]) * percent[index] / 100);
    }
    return town;
}

void ApplyBonuses(Player& player) {
    const TownBonuses town = BonusesOf(player);
    // Writes and marks only what differs, so calls without effect send the client nothing.
    if (player.Inventory.ResourcesLimit != town.Reserves) {
        player.Inventory.ResourcesLimit = town.Reserves;
        player.Inventory.AddResources({});
        player.Changed |= DataToUpdate::Inventory;
    }
    if (player.Crafting.MaxOrders != town.QueueSlots) {
        player.Crafting.MaxOrders = town.QueueSlots;
        player.Changed |= DataToUpdate::CraftingQueue;
    }
}

int PopulationOf(const Player& player) {
    int population = 0;
    for (const auto& building : AllOf<Building>(player.Placements)) {
        if (building->Population) population += building->Population->Civilians;
    }
    return population;
}

int64_t TownValueOf(const Player& player) {
    const World& world = player.World;
    int64_t value = BoughtSegments(player) * world.Economy.FirstLandPrice;
    for (const auto& building : AllOf<Building>(player.Placements)) {
        // Adds each level from 0 to the present one, as every step was paid for: coin prices of
        // 100, 200 and 400 make 700 at level 2. Levels sold for another currency add nothing.
        for (int level = 0; level <= building->BuildingLevel; ++level) {
            const Building* entry = world.Buildings.Find(building->BuildingId, level);
            if (entry && entry->Currency == Wallet::GameCurrency::Coins) value += entry->Price.value_or(0);
        }
    }
    return value;
}

}  // namespace tavo::server
