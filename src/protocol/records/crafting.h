/*
 * Models what crafting needs and what is being crafted. A catalogue item lists its components and
 * resources per unit, an order asks for an amount of one item by its CraftableId, and the queue
 * holds the orders along with its own limit. The orders refer to the catalogue by id only, so the
 * item has to be looked up to learn its recipe.
 */
#pragma once

#include <cstdint>

#include "protocol/records/map_data.h"
#include "protocol/records/resource.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// One component of a recipe.
struct CraftableRequirements {
    int RequiredItemId = 0;
    int64_t AmountRequired = 0;

    CraftableRequirements() = default;
    CraftableRequirements(int requiredItemId, int amountRequired)
        : RequiredItemId(requiredItemId), AmountRequired(amountRequired) {}

    void Fields(auto& field) {
        field("RequiredItemId", RequiredItemId);
        field("AmountRequired", AmountRequired);
    }
};

/// An entry of the craftable catalogue. Times and needs are for one item.
struct CraftableItem {
    NullableText InternalCraftableName;
    NullableText Name;
    int CraftableId = 0;
    int64_t TimeToCraft = 0;  ///< Seconds.
    int Tier = 0;
    List<CraftableRequirements> RequiredComponents;
    // Indexed by resource, with one entry for each from the start. A list read from elsewhere may
    // have another length, so use ValueAt for an index that could lie outside it.
    ResourceAmounts RequiredResources = ResourceAmounts(kResourceCount);

    void Fields(auto& field) {
        field.ClientOnly("InternalCraftableName", InternalCraftableName);
        field("Name", Name);
        field("CraftableId", CraftableId);
        field("TimeToCraft", TimeToCraft);
        field("Tier", Tier);
        field("RequiredComponents", RequiredComponents);
        field("RequiredResources", RequiredResources);
    }
};

struct CraftingOrder {
    int OrderId = 0;  ///< Random until the server's is read.
    int CraftableId = 0;
    int64_t AmountToCraft = 0;
    int64_t CompletionTS = 0;  ///< When the whole order is done, in Unix seconds.
    // Stored next to CompletionTS rather than derived from it; changing one does not update the
    // other.
    int64_t TimeRequired = 0;  ///< Seconds.

    // Delegates to the full constructor, so even an empty order draws a random OrderId. Two
    // default orders therefore usually differ, and an id other than 0 does not show that an order
    // has been filled in.
    CraftingOrder() : CraftingOrder(0, 0, 0, 0) {}
    CraftingOrder(int craftableId, int64_t amount, int64_t completionTime, int64_t timeRequired);

    void Fields(auto& field) {
        field("OrderId", OrderId);
        field("CraftableId", CraftableId);
        field("AmountToCraft", AmountToCraft);
        field("CompletionTS", CompletionTS);
        field("TimeRequired", TimeRequired);
    }
};

struct CraftingQueue {
    NullableText UserId;
    int64_t LastProcessingTime = 0;      ///< Unix seconds.
    List<CraftingOrder> CraftingOrders;  ///< In queue order.
    MapData::MapType MapInstance = MapData::MapType::None;
    // Adding to CraftingOrders does not check this limit.
    int MaxOrders = 0;

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("LastProcessingTime", LastProcessingTime);
        field("CraftingOrders", CraftingOrders);
        field("MapInstance", MapInstance);
        field("MaxOrders", MaxOrders);
    }
};

}  // namespace tavo::KeshServer
