/*
 * Compares the player's means with what a building or an order quest asks for, and sums what the
 * town gathers in a tick. The checks read the wallet, map, interface and inventory of the
 * StaticManager instance; the rates can also be worked out from a ServerState that the caller
 * passes.
 */
#include "core/grid/affordability.h"

#include <algorithm>

#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"

namespace tavo::KeshServer::Utilities {
namespace {

bool HasPrice(const Wallet& wallet, const Building& building) {
    // An entry without a price cannot be built, rather than being free. A currency other than
    // coins or diamonds fails as well.
    if (!building.Price) return false;
    if (building.Currency == Wallet::GameCurrency::Coins) return wallet.Coins >= *building.Price;
    return building.Currency == Wallet::GameCurrency::Diamonds && wallet.Diamonds >= *building.Price;
}

bool HasPopulation(const StaticManager& hub, const Building& building) {
    if (!building.Restrictions) return true;
    const int64_t built =
        std::ranges::count(AllOf<Building>(OrEmpty(hub.Map).MapPlacements), building.BuildingId, &Building::BuildingId);
    const int64_t population = hub.Interface ? hub.Interface->TownPopulation() : 0;
    // The building about to be added counts too: with 50 civilians for each and two already
    // standing, the town needs 150. Without an interface the population is taken as 0.
    return population >= building.Restrictions->PerCivilians * (built + 1);
}

bool HasItems(const MapInventory& inventory, const Dictionary<int, int>& items) {
    return std::ranges::all_of(items.Entries(),
                               [&](const auto& item) { return inventory.GetItemAmount(item.first) >= item.second; });
}

}  // namespace

bool CanBeBuilt(const Building& building) {
    const StaticManager& hub = *StaticManager::Instance();
    // The Dirov price comes on top of the ordinary price and is checked only where the entry has
    // one.
    return HasPrice(hub.PlayerWallet(), building) && HasPopulation(hub, building) &&
           HasItems(*hub.Inventory, building.RequiredItems) &&
           (!building.DirovPrice || hub.Inventory->DirovCrystals >= *building.DirovPrice);
}

bool CanCompleteQuest(const OrderQuest& quest) {
    return HasItems(*StaticManager::Instance()->Inventory, quest.RequiredItems);
}

ResourceAmounts GetRatesPerTick() {
    return GetRatesPerTick(*StaticManager::Instance());
}

ResourceAmounts GetRatesPerTick(const ServerState& state) {
    ResourceAmounts sums(kResourceCount);
    for (const auto& placed : AllOf<Building>(OrEmpty(state.Map).MapPlacements)) {
        // The rates come from the entry found for this id and level, not from the placed record
        // itself.
        const auto entry = state.FindAvailableBuilding(placed->BuildingId, placed->BuildingLevel);
        const ResourceAmounts& rates = OrEmpty(OrEmpty(entry).Gathering).RatesPerTick;
        for (size_t i = 0; i < kResourceCount; ++i) sums[i] = SaturatingAdd(sums[i], ValueAt(rates, i));
    }
    return sums;
}

}  // namespace tavo::KeshServer::Utilities
