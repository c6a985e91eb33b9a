#pragma once

#include <memory>

#include "protocol/messages/data_update.h"
#include "protocol/records/values.h"
#include "protocol/state/diffs.h"

namespace tavo::KeshServer {

/// The client's running copy of the town: the last value that the server sent for each part, absent until then.
struct DataState {
    std::shared_ptr<MapData> Map;
    Nullable<List<Building>> AvailiableBuildings;
    std::shared_ptr<MapInventory> Inventory;
    std::shared_ptr<User> LoggedUser;
    std::shared_ptr<CraftingQueue> CraftingQ;
    Nullable<List<CraftableItem>> AvailiableCraftables;
    std::shared_ptr<OrderQuests> Quests;
    std::shared_ptr<AuctionsData> AuctionData;
    DataUpdateDiff DataDiff;  ///< Of the last update taken in.

    void AppendData(const DataUpdate& update);
    void AppendData(std::shared_ptr<User> user);
};

}  // namespace tavo::KeshServer
