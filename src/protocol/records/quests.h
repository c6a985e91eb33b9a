#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/server_time.h"
#include "protocol/records/dictionary.h"
#include "protocol/records/map_data.h"
#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// A delivery of crafted items, listed in the quest panel.
struct OrderQuest {
    enum class QuestType { Personal = 0, Daily = 1, Weekly = 2 };

    QuestType Type = QuestType::Personal;
    int64_t CoinReward = 0;
    int64_t TokensReward = 0;  ///< Diamonds.
    int64_t ExperienceReward = 0;
    int64_t AvailableUntil = 0;  ///< Unix seconds; -1 for no limit.
    int64_t TimeCreated = Utilities::GetCurrentTS();
    int QuestId = 0;
    bool Completed = false;
    Nullable<Dictionary<int, int>> RequiredItems;  ///< Crafted item id to amount.

    void Fields(auto& field) {
        field("Type", Type);
        field("CoinReward", CoinReward);
        field("TokensReward", TokensReward);
        field("ExperienceReward", ExperienceReward);
        field("AvailableUntil", AvailableUntil);
        field("TimeCreated", TimeCreated);
        field("QuestId", QuestId);
        field("Completed", Completed);
        field("RequiredItems", RequiredItems);
    }
};

struct OrderQuests {
    NullableText UserId;
    MapData::MapType MapInstance = MapData::MapType::None;
    List<OrderQuest> ActiveQuests;

    /// The first with that id, or null.
    std::shared_ptr<OrderQuest> GetQuestById(int id) const;

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("MapInstance", MapInstance);
        field("ActiveQuests", ActiveQuests);
    }
};

struct BuildingsQuests : OrderQuests {};

/// A trade offered by an object on the map. Its type says which amounts are the price and which the reward.
struct MapQuest {
    enum class QuestType { DirovToDiamonds = 0, DirovToItems = 1, DirovToGold = 2 };

    QuestType Type = QuestType::DirovToDiamonds;
    int64_t Coins = 0;
    int64_t Tokens = 0;  ///< Dirov crystals.
    int64_t ExperienceReward = 0;
    int64_t AvailableUntil = 0;  ///< Unix seconds; -1 for no limit.
    int64_t TimeCreated = Utilities::GetCurrentTS();
    NullableText QuestGuid;
    bool Completed = false;
    Nullable<Dictionary<int, int>> Items;  ///< Crafted item id to amount.
    int64_t TokensTwo = 0;                 ///< Diamonds.

    void Fields(auto& field) {
        field("Type", Type);
        field("Coins", Coins);
        field("Tokens", Tokens);
        field("ExperienceReward", ExperienceReward);
        field("AvailableUntil", AvailableUntil);
        field("TimeCreated", TimeCreated);
        field("QuestGuid", QuestGuid);
        field("Completed", Completed);
        field("Items", Items);
        field("TokensTwo", TokensTwo);
    }
};

struct MapQuests {
    NullableText UserId;
    MapData::MapType MapInstance = MapData::MapType::None;
    List<MapQuest> ActiveQuests;

    /// The first with that QuestGuid, or null.
    std::shared_ptr<MapQuest> GetQuestById(std::string_view id) const;

    void Fields(auto& field) {
        field.ClientOnly("UserId", UserId);
        field("MapInstance", MapInstance);
        field("ActiveQuests", ActiveQuests);
    }
};

}  // namespace tavo::KeshServer
