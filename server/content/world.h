#pragma once

#include <filesystem>

#include "protocol/records/shared_settings.h"
#include "server/content/arena_content.h"
#include "server/content/town_content.h"

namespace tavo::server {

/// A made-up player who trades, fights and fills the leaderboard.
struct Neighbour {
    PublicDetails Details;
    int64_t TownValue = 0;
    bool Male = false;
};

/// How the traders restock, and how they deal with the player's offers.
struct MarketRules {
    int MaxOffers = 0;
    int RestockSeconds = 0;
    double FairPricePerWorth = 0;  ///< Traders buy up to this price and sell above it.
    int LongestSaleSeconds = 0;    ///< How long an offer at the highest fair price waits for its buyer.
};

/// What economy.json says of money and time: the start, levels, land, paint, the market, ads and the leaderboard.
struct Economy {
    Wallet StartWallet;
    int64_t StartDirov = 0;
    ResourceAmounts StartResources;
    std::vector<int64_t> ExperiencePerLevel;  ///< From level 1; the level after the last entry is the highest.
    int64_t DiamondsPerLevel = 0;
    int PaintColours = 0;
    int64_t FirstLandPrice = 0;
    int64_t LandPriceStep = 0;
    MarketRules Market;
    int64_t AdCoins = 0;
    int64_t AdDiamonds = 0;
    int AdCoolDownSeconds = 0;
    int64_t ContestSeconds = 0;
    std::vector<int64_t> ContestDiamonds;  ///< First place first.
};

/// What is the same for every player, read from the files of server/world/. Never changed after that.
struct World {
    SharedSettings Settings;
    server::Economy Economy;
    BuildingCatalogue Buildings;
    CraftableCatalogue Craftables;
    server::Island Island;
    QuestRules Quests;
    List<Purchasable> Avatars;
    std::vector<Neighbour> Neighbours;
    ArenaContent Arena;

    /// Throws AssetError.
    explicit World(const std::filesystem::path& folder);
};

}  // namespace tavo::server
