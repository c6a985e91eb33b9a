#pragma once

#include "protocol/messages/account_requests.h"
#include "protocol/messages/arena_data_update.h"
#include "protocol/messages/data_update.h"

namespace tavo::server {

using namespace KeshServer;

/// What the traders have on offer for one item.
struct TraderStock {
    int64_t StockedAt = 0;                ///< Unix seconds.
    Dictionary<int64_t, int64_t> Offers;  ///< Unit price to amount, cheapest first.

    void Fields(auto& field) {
        field("StockedAt", StockedAt);
        field("Offers", Offers);
    }
};

/// The market as one player sees it: the traders' stock of each item, and the player's own offers.
struct MarketState {
    Dictionary<int, TraderStock> Stocks;  ///< By item id.
    List<Auction> Offers;                 ///< The player's own.
    List<AuctionResult> UnreportedResults;

    void Fields(auto& field) {
        field("Stocks", Stocks);
        field("Offers", Offers);
        field("UnreportedResults", UnreportedResults);
    }
};

/// The player's hero, their gear, and how far through the tiers the forge has come.
struct ArenaState {
    ArenaCharacter Hero;
    ArenaInventory Inventory;  ///< Every item that is owned, worn or not.
    ArenaForgingUserProgression Forging;

    void Fields(auto& field) {
        field("Hero", Hero);
        field("Inventory", Inventory);
        field("Forging", Forging);
    }
};

/// All that is saved of one player. Times are Unix seconds.
struct PlayerState {
    PublicDetails Details;
    KeshServer::Wallet Wallet;
    LevelDetails Level;
    PurchasableInventory Avatars;

    List<MapSegment> Segments;
    List<MapPlacement> Placements;
    MapInventory Inventory;
    CraftingQueue Crafting;
    OrderQuests Orders;
    int OpeningOrdersGiven = 0;
    Dictionary<int, int64_t> VisitorReturns;  ///< When each absent quest object comes back, by its id.
    MarketState Market;
    ArenaState Arena;

    int64_t NextAdAt = 0;
    AdType RunningAd = AdType::None;
    int64_t ContestEndsAt = 0;
    std::shared_ptr<LeaderboardResult> LastContest;

    int LastId = 0;    ///< The last one given to an order, a quest, an offer or an item.
    int64_t Luck = 0;  ///< The seed of the next random draws.

    void Fields(auto& field) {
        field("Details", Details);
        field("Wallet", Wallet);
        field("Level", Level);
        field("Avatars", Avatars);
        field("Segments", Segments);
        field("Placements", Placements);
        field("Inventory", Inventory);
        field("Crafting", Crafting);
        field("Orders", Orders);
        field("OpeningOrdersGiven", OpeningOrdersGiven);
        field("VisitorReturns", VisitorReturns);
        field("Market", Market);
        field("Arena", Arena);
        field("NextAdAt", NextAdAt);
        field("RunningAd", RunningAd);
        field("ContestEndsAt", ContestEndsAt);
        field("LastContest", LastContest);
        field("LastId", LastId);
        field("Luck", Luck);
    }
};

}  // namespace tavo::server
