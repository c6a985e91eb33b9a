/*
 * Carries the changed parts of the town's state in a single message, with a flags enum that names
 * the kinds of part. Each part is nullable, so one message can bring a single part or many, and a
 * null part means that there is nothing new for it. Fields passes all the parts to the visitor,
 * null ones included, after the base's fields. The state of the ads is itself a message class,
 * nested here as one of the parts.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "protocol/messages/message_wrapper.h"
#include "protocol/records/auctions.h"
#include "protocol/records/building.h"
#include "protocol/records/crafting.h"
#include "protocol/records/leaderboard.h"
#include "protocol/records/map_data.h"
#include "protocol/records/map_inventory.h"
#include "protocol/records/placements.h"
#include "protocol/records/purchasables.h"
#include "protocol/records/quests.h"
#include "protocol/records/user.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// The state of the rewarded ads. It travels only inside a DataUpdate.
struct AdsUpdate : Message<MessageIdentifier::AdUpdate> {
    int64_t NextAvailableTS = 0;  ///< Unix seconds.
    int64_t CoinAdValue = 0;
    int64_t DiamondAdValue = 0;

    void Fields(auto& field) {
        Message::Fields(field);
        field("NextAvailableTS", NextAvailableTS);
        field("CoinAdValue", CoinAdValue);
        field("DiamondAdValue", DiamondAdValue);
    }
};

// Each value is a power of two, so that one number can name several parts: Map with Inventory is 1
// + 8 = 9. A new part needs the next free bit, 8192. ArenaData has no matching member in
// DataUpdate, as the arena's parts travel in ArenaDataUpdate.
enum class DataToUpdate {
    None = 0,
    Map = 1,
    User = 2,
    AvailiableBuildings = 4,
    Inventory = 8,
    AvailableCraftables = 16,
    CraftingQueue = 32,
    Quests = 64,
    Auctions = 128,
    AvailablePurchasables = 256,
    PurchasableInventory = 512,
    Ads = 1024,
    Leaderboard = 2048,
    ArenaData = 4096
};

// Marks the enum as a set of bits. The specialisation has to be seen before the first use of
// kIsFlags for this type, so it stays right behind the enum.
template <>
inline constexpr bool kIsFlags<DataToUpdate> = true;

/// The parts of the town's state that changed. A part that is present replaces the held one whole.
struct DataUpdate : Message<MessageIdentifier::DataUpdate> {
    DataToUpdate Updated = DataToUpdate::None;  ///< For information; what counts is which parts are present.
    std::shared_ptr<MapData> Map;
    // For a list, null and empty differ: null leaves the held list as it is, while an empty list
    // replaces it with nothing.
    Nullable<List<Building>> AvailiableBuildings;
    std::shared_ptr<MapInventory> Inventory;
    std::shared_ptr<User> LoggedUser;
    std::shared_ptr<CraftingQueue> CraftingQ;
    Nullable<List<CraftableItem>> AvailiableCraftables;
    std::shared_ptr<OrderQuests> Quests;
    std::shared_ptr<AuctionsData> AuctionData;
    Nullable<List<Purchasable>> AvailablePurchasables;
    std::shared_ptr<PurchasableInventory> UserPurchasableInventory;
    std::shared_ptr<AdsUpdate> AdsUpdateData;
    std::shared_ptr<LeaderboardUpdate> LeaderboardData;

    // The names passed are those of the members, which do not all match the flags: the flag User
    // goes with LoggedUser, and CraftingQueue with CraftingQ.
    void Fields(auto& field) {
        Message::Fields(field);
        field("Updated", Updated);
        field("Map", Map);
        field("AvailiableBuildings", AvailiableBuildings);
        field("Inventory", Inventory);
        field("LoggedUser", LoggedUser);
        field("CraftingQ", CraftingQ);
        field("AvailiableCraftables", AvailiableCraftables);
        field("Quests", Quests);
        field("AuctionData", AuctionData);
        field("AvailablePurchasables", AvailablePurchasables);
        field("UserPurchasableInventory", UserPurchasableInventory);
        field("AdsUpdateData", AdsUpdateData);
        field("LeaderboardData", LeaderboardData);
    }
};

}  // namespace tavo::KeshServer
