#pragma once

#include <map>

#include "protocol/messages/data_update.h"

namespace tavo::server {

using namespace KeshServer;

inline constexpr int64_t kSecondsPerHour = 3600;
/// The colour index of a part that has not been painted, and of one that a request leaves alone.
inline constexpr int kUnpainted = -1;

/// The buildings of buildings.json, as the client's catalogue has them.
struct BuildingCatalogue {
    List<Building> Entries;  ///< One for each kind and level; levels count from 0.

    /// Null when there is none.
    const Building* Find(int buildingId, int level) const;
    /// A new building for the map. Throws std::out_of_range when the catalogue lacks it.
    std::shared_ptr<Building> Make(int buildingId, int level, Vector2Int root, PlacementOrientation orientation) const;
};

/// The items of craftables.json, each after those that it is made of.
struct CraftableCatalogue {
    List<CraftableItem> Entries;
    std::map<int, int> Worth;  ///< By item id: the measure that rewards and market prices are multiples of.
};

/// The map that a new player starts with.
struct Island {
    List<MapSegment> Segments;
    List<MapPlacement> Placements;
};

/// How the orders of one type are made up.
struct OrderRecipe {
    OrderQuest::QuestType Type = OrderQuest::QuestType::Personal;
    int Count = 0;        ///< How many are on offer at a time.
    int PlayerLevel = 0;  ///< From which they are offered.
    int Kinds = 0;        ///< The most different items that one asks for.
    int Worth = 0;
    int WorthPerLevel = 0;
    double CoinsPerWorth = 0;
    int Diamonds = 0;
    int Hours = 0;  ///< Until it is withdrawn; 0 for never.
};

/// A quest object, which camps on the island for a while and offers one trade.
struct Visitor {
    int ObjectId = 0;
    MapQuest::QuestType Trade = MapQuest::QuestType::DirovToDiamonds;
    Vector2Int Size{0};
    Vector2Int FavouriteSpot{0};
    int Dirov = 0;
    int Reward = 0;  ///< Diamonds, coins or the worth of the items, by its trade.
};

/// The orders and the quest objects of quests.json.
struct QuestRules {
    std::vector<OrderQuest> OpeningOrders;  ///< A new player's first personal orders.
    std::vector<int> PlayerLevelOfTier;     ///< From which quests involve the items of a tier; tier 1 first.
    std::vector<OrderRecipe> Orders;
    std::vector<Visitor> Visitors;
    int VisitorStaySeconds = 0;
    int VisitorAwaySeconds = 0;
};

}  // namespace tavo::server
