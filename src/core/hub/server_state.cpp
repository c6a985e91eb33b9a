/*
 * Merges the parts of server messages into the client's copy of the state. A part that a message
 * leaves out keeps its earlier value, so an update may carry as little as one changed part. The
 * hub calls these methods while it handles a message, after it has dealt with the catalogue and
 * the map itself. Auction results also go to local storage, with a count of the unseen ones.
 */
#include "core/hub/server_state.h"

#include "base/constants.h"
#include "base/server_time.h"
#include "core/storage/auction_results.h"
#include "engine/core/numbers.h"
#include "engine/platform/local_settings.h"

namespace tavo {
namespace {

void KeepMarketResults(const KeshServer::List<KeshServer::AuctionResult>& results) {
    LocalStorage::AuctionResults::AppendNew(results);
    const std::string_view unseenKey = Constants::Prefs::IngameNotifications::AuctionResultsNo;
    // The sum stops at the limit of the integer instead of wrapping. With 3 unseen and 2 results
    // in the update, 5 is stored.
    LocalSettings::SetInt(unseenKey, SaturatingAdd(LocalSettings::GetInt(unseenKey), ToInt32(results.size())));
}

}  // namespace

// Scans the catalogue from the front. The shared pointer keeps the entry alive after a newer
// catalogue has replaced this one.
std::shared_ptr<KeshServer::Building> ServerState::FindAvailableBuilding(int buildingId, int level) const {
    for (const auto& entry : AvailableBuildings) {
        if (entry->BuildingId == buildingId && entry->BuildingLevel == level) return entry;
    }
    return nullptr;
}

void ServerState::TakeTownParts(const KeshServer::DataUpdate& update) {
    ReplaceIfPresent(AvailiableCraftables, update.AvailiableCraftables);
    ReplaceIfPresent(CraftingQ, update.CraftingQ);
    if (update.Inventory) KeshServer::Utilities::SyncTime(update.Inventory->LastProcessingTime);
    ReplaceIfPresent(Inventory, update.Inventory);
    ReplaceIfPresent(LoggedUser, update.LoggedUser);
    ReplaceIfPresent(Quests, update.Quests);
    ReplaceIfPresent(LatestAuctionsData, update.AuctionData);
    if (update.AuctionData && update.AuctionData->MyResults.IsPresent())
        KeepMarketResults(update.AuctionData->MyResults);
    ReplaceIfPresent(AvailiablePurchasables, update.AvailablePurchasables);
    ReplaceIfPresent(UserPurchasableInventory, update.UserPurchasableInventory);
    ReplaceIfPresent(AdsUpdateData, update.AdsUpdateData);
}

// Fills the one ArenaData object field by field, so whoever holds that object sees the new parts,
// unlike a holder of a single part.
void ServerState::TakeArenaParts(const KeshServer::ArenaDataUpdate& update) {
    ReplaceIfPresent(ArenaData->ArenaChar, update.ArenaChar);
    ReplaceIfPresent(ArenaData->ArenaDataConfig, update.ArenaDataConfig);
    ReplaceIfPresent(ArenaData->ArenaProfile, update.ArenaProfile);
    ReplaceIfPresent(ArenaData->BattleData, update.BattleData);
    ReplaceIfPresent(ArenaData->Inventory, update.Inventory);
    ReplaceIfPresent(ArenaData->ArenaForgingData, update.ArenaForgingData);
}

}  // namespace tavo
