/*
 * Reads the rules for quests: fixed opening orders, recipes for further orders, and the visitors
 * with their trades. Each list keeps the order of the file. Members read with a fallback may be
 * left out, while counts that must be above zero go through ReadPositive.
 */
#include "server/content/reading.h"

namespace tavo::server {
namespace {

// The file's diamonds end up in TokensReward, and an order without them gives 0.
OrderQuest ReadOpeningOrder(const DataNode& entry) {
    return {.CoinReward = entry["coins"].As<int64_t>(),
            .TokensReward = entry.Get<int64_t>("diamonds", 0),
            .ExperienceReward = entry["experience"].As<int64_t>(),
            .RequiredItems = ReadItems(entry["items"])};
}

// Kinds must be at least 1. Diamonds and hours may be missing and are then 0.
OrderRecipe ReadOrderRecipe(const DataNode& entry) {
    using enum OrderQuest::QuestType;
    return {.Type = entry["type"].AsOneOf<OrderQuest::QuestType>(
                {{"Personal", Personal}, {"Daily", Daily}, {"Weekly", Weekly}}),
            .Count = entry["count"].As<int>(),
            .PlayerLevel = entry["playerLevel"].As<int>(),
            .Kinds = ReadPositive(entry["kinds"]),
            .Worth = entry["worth"].As<int>(),
            .WorthPerLevel = entry["worthPerLevel"].As<int>(),
            .CoinsPerWorth = entry["coinsPerWorth"].As<double>(),
            .Diamonds = entry.Get("diamonds", 0),
            .Hours = entry.Get("hours", 0)};
}

// The size and the spot are both pairs of whole numbers, x before y.
Visitor ReadVisitor(const DataNode& entry) {
    using enum MapQuest::QuestType;
    return {.ObjectId = entry["id"].As<int>(),
            .Trade = entry["trade"].AsOneOf<MapQuest::QuestType>(
                {{"DirovToDiamonds", DirovToDiamonds}, {"DirovToItems", DirovToItems}, {"DirovToGold", DirovToGold}}),
            .Size = ReadCell(entry["size"]),
            .FavouriteSpot = ReadCell(entry["firstAt"]),
            .Dirov = entry["dirov"].As<int>(),
            .Reward = entry["reward"].As<int>()};
}

}  // namespace

QuestRules ReadQuestRules(const DataNode& file) {
    // Designated initialisers must follow the order in which QuestRules declares its members, so a
    // new one has to go in its declared place.
    QuestRules rules{.PlayerLevelOfTier = file["playerLevelOfTier"].AsList<int>(),
                     .VisitorStaySeconds = file["visitors"]["staySeconds"].As<int>(),
                     .VisitorAwaySeconds = ReadPositive(file["visitors"]["awaySeconds"])};
    for (const DataNode& entry : file["openingOrders"].Items()) rules.OpeningOrders.push_back(ReadOpeningOrder(entry));
    for (const DataNode& entry : file["orders"].Items()) rules.Orders.push_back(ReadOrderRecipe(entry));
    for (const DataNode& entry : file["questObjects"].Items()) rules.Visitors.push_back(ReadVisitor(entry));
    return rules;
}

}  // namespace tavo::server
