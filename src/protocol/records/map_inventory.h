#pragma once

#include <cstdint>

#include "protocol/records/crafting.h"
#include "protocol/records/dictionary.h"
#include "protocol/records/map_data.h"
#include "protocol/records/resource.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// The player's stock of resources, crystals and crafted items.
struct MapInventory {
    ResourceAmounts ResourcesAmount = ResourceAmounts(kResourceCount);
    ResourceAmounts ResourcesLimit = ResourceAmounts(kResourceCount);
    MapData::MapType MapInstance = MapData::MapType::None;
    NullableText UserId;
    bool JustCreated = false;
    int64_t LastProcessingTime = 0;  ///< Unix seconds.
    int64_t DirovCrystals = 0;
    Dictionary<int, int64_t> CraftedItems;  ///< Item id to count.

    int64_t GetItemAmount(int itemId) const;
    bool CanCraftItem(const CraftableItem& item, int64_t amount) const;
    /// 0 for an item that needs nothing.
    int64_t HowManyCanCraft(const CraftableItem& item) const;
    /// Adds to each stock, then lowers it to its limit where it has one.
    void AddResources(const ResourceAmounts& resources);

    void Fields(auto& field) {
        field("ResourcesAmount", ResourcesAmount);
        field("ResourcesLimit", ResourcesLimit);
        field("MapInstance", MapInstance);
        field.ClientOnly("UserId", UserId);
        field.ClientOnly("JustCreated", JustCreated);
        field("LastProcessingTime", LastProcessingTime);
        field("DirovCrystals", DirovCrystals);
        field("CraftedItems", CraftedItems);
    }
};

}  // namespace tavo::KeshServer
