#pragma once

#include <memory>

#include "protocol/messages/arena_data_update.h"
#include "protocol/messages/data_update.h"
#include "protocol/records/shared_settings.h"
#include "protocol/state/data_state.h"

namespace tavo {

/// The client's copy of what the server knows. A part is only ever replaced whole, so whoever keeps one keeps the old
/// one. Those that are made here are never null; the others are null until the server has sent them.
struct ServerState {
    std::shared_ptr<KeshServer::MapInventory> Inventory = std::make_shared<KeshServer::MapInventory>();
    KeshServer::List<KeshServer::Building> AvailableBuildings;  ///< The catalogue: an entry per kind and level.
    std::shared_ptr<KeshServer::MapData> Map;
    std::shared_ptr<KeshServer::User> LoggedUser;
    KeshServer::List<KeshServer::CraftableItem> AvailiableCraftables;
    std::shared_ptr<KeshServer::CraftingQueue> CraftingQ;
    KeshServer::List<KeshServer::Purchasable> AvailiablePurchasables;
    std::shared_ptr<KeshServer::PurchasableInventory> UserPurchasableInventory;
    std::shared_ptr<KeshServer::OrderQuests> Quests;
    std::shared_ptr<KeshServer::AuctionsData> LatestAuctionsData;
    std::shared_ptr<KeshServer::SharedSettings> SharedAppSettings;
    std::shared_ptr<KeshServer::DataUpdate> LastDataUpdate;
    KeshServer::DataState SavedDataState;
    std::shared_ptr<KeshServer::AdsUpdate> AdsUpdateData = std::make_shared<KeshServer::AdsUpdate>();
    std::shared_ptr<KeshServer::ArenaDataUpdate> ArenaData = std::make_shared<KeshServer::ArenaDataUpdate>();

    /// These two read as a new player's until the server has sent them.
    const KeshServer::LevelDetails& PlayerLevel() const { return OrEmpty(OrEmpty(LoggedUser).LevelDets); }
    const KeshServer::Wallet& PlayerWallet() const { return OrEmpty(OrEmpty(LoggedUser).Wallet); }
    bool IsAtTopLevel() const { return PlayerLevel().ExperienceNeeded == -1; }

    /// The catalogue's first entry for that kind and level, or null.
    std::shared_ptr<KeshServer::Building> FindAvailableBuilding(int buildingId, int level) const;

protected:
    /// Takes in the parts that follow the catalogue and the map, which the hub handles itself.
    void TakeTownParts(const KeshServer::DataUpdate& update);
    void TakeArenaParts(const KeshServer::ArenaDataUpdate& update);
};

}  // namespace tavo
