#pragma once

#include <cstdint>
#include <memory>

#include "protocol/messages/data_update.h"
#include "protocol/records/dictionary.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

// Each diff compares a part of `update` with the one held before. It is empty when the update lacks the part, and
// everything counts as new when none was held. Its lists share the records of the parts.

/// A building turned in place is new but not removed; a moved one is both.
struct MapDataDiff {
    List<MapSegment> NewSegments;
    List<MapPlacement> NewPlacements;
    List<MapPlacement> RemovedPlacements;
    List<Building> NewBuildings;
    List<Building> RemovedBuildings;

    MapDataDiff() = default;
    MapDataDiff(const DataUpdate& update, const std::shared_ptr<MapData>& held);
};

struct MapInventoryDiff {
    ResourceAmounts ResourcesDiff = ResourceAmounts(kResourceCount);  ///< Always one entry per resource.
    ResourceAmounts ResourcesLimitDiff = ResourceAmounts(kResourceCount);
    int64_t DirovCrystalsDiff = 0;                ///< 0 for the first inventory.
    Dictionary<int, int64_t> CraftedItemsChange;  ///< An entry for each item of the new inventory.

    MapInventoryDiff() = default;
    MapInventoryDiff(const DataUpdate& update, const std::shared_ptr<MapInventory>& held);
};

struct LoggedUserDiff {
    int64_t MoneyCurrencyDiff = 0;  ///< Coins.
    int64_t TokenCurrencyDiff = 0;  ///< Diamonds.
    int LevelDiff = 0;
    int64_t ExpInLevelDiff = 0;
    int64_t ExpReqDiff = 0;

    LoggedUserDiff() = default;
    LoggedUserDiff(const DataUpdate& update, const std::shared_ptr<User>& held);
};

struct CraftingQueueDiff {
    List<CraftingOrder> NewCraftingOrders;
    List<CraftingOrder> RemovedCraftingOrders;

    CraftingQueueDiff() = default;
    CraftingQueueDiff(const DataUpdate& update, const std::shared_ptr<CraftingQueue>& held);
};

struct OrderQuestsDiff {
    List<OrderQuest> NewOrderQuests;
    List<OrderQuest> CompletedOrderQuests;
    List<OrderQuest> RemovedOrderQuests;

    OrderQuestsDiff() = default;
    OrderQuestsDiff(const DataUpdate& update, const std::shared_ptr<OrderQuests>& held);
};

/// What one update changed.
struct DataUpdateDiff {
    MapDataDiff MapDiff;
    MapInventoryDiff InventoryDiff;
    LoggedUserDiff UserDiff;
    CraftingQueueDiff CraftingQDiff;
    OrderQuestsDiff OrderQDiff;
};

}  // namespace tavo::KeshServer
