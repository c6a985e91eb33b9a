/*
 * Lets visitors camp on the player's island, offer one trade for Dirov and leave again. A visitor
 * alternates between a camp among the placements and an entry in VisitorReturns that says when to
 * come back. MoveVisitors handles departures by time, then arrivals; completing a trade makes the
 * visitor leave at once.
 */
#include "protocol/records/placements.h"
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/town/land_grid.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

constexpr int kKindsOfWares = 2;

std::shared_ptr<MapQuest> MakeTrade(Player& player, const Visitor& visitor) {
    const auto quest = std::make_shared<MapQuest>(MapQuest{
        .Type = visitor.Trade,
        .Tokens = visitor.Dirov,
        .AvailableUntil = player.Now + player.World.Quests.VisitorStaySeconds,
        .TimeCreated = player.Now,
        .QuestGuid = fmt::format("quest-{}", player.NewId()),
    });
    // Each trade fills only its own kind of reward, so the handler can grant coins, diamonds and
    // items together without looking at the type.
    switch (visitor.Trade) {
        case MapQuest::QuestType::DirovToDiamonds: quest->TokensTwo = visitor.Reward; break;
        // Here the reward is a worth to be split over the wares, while in the other cases it is
        // the amount itself.
        case MapQuest::QuestType::DirovToItems: quest->Items = DrawItems(player, kKindsOfWares, visitor.Reward); break;
        case MapQuest::QuestType::DirovToGold: quest->Coins = visitor.Reward; break;
    }
    return quest;
}

void StayAway(Player& player, int objectId) {
    player.VisitorReturns[objectId] = player.Now + player.World.Quests.VisitorAwaySeconds;
}

void Arrive(Player& player, const Visitor& visitor) {
    // The grid is built afresh for each arrival, from a state that already includes camps set up
    // earlier in the same pass.
    const std::optional<Vector2Int> spot = LandGrid(player).FindFreeSpot({visitor.FavouriteSpot, visitor.Size});
    // On a full island the visitor waits another whole period before the next attempt.
    if (!spot) return StayAway(player, visitor.ObjectId);
    const auto camp = std::make_shared<QuestPlacement>(visitor.ObjectId);
    camp->Position = *spot;
    camp->Orientation = PlacementOrientation::South;
    camp->XSize = visitor.Size.x;
    camp->YSize = visitor.Size.y;
    camp->Quest = MakeTrade(player, visitor);
    player.Placements.push_back(camp);
    // Without this the return time would stay in the past, and the next pass would set up a second
    // camp.
    player.VisitorReturns.erase(visitor.ObjectId);
    player.Changed |= DataToUpdate::Map;
}

/// The client keeps the quest of an object that stays in place, so a visitor is always away between two trades.
void Leave(Player& player, const std::shared_ptr<QuestPlacement>& camp) {
    StayAway(player, camp->GameObjectId);
    std::erase(player.Placements, camp);
    player.Changed |= DataToUpdate::Map;
}

}  // namespace

void MoveVisitors(Player& player) {
    // AllOf yields a list of its own, so Leave can erase from the placements during the loop.
    for (const auto& camp : AllOf<QuestPlacement>(player.Placements)) {
        const int64_t until = OrEmpty(camp->Quest).AvailableUntil;
        // A negative end time means that the camp does not leave by itself.
        if (until >= 0 && until <= player.Now) Leave(player, camp);
    }
    for (const Visitor& visitor : player.World.Quests.Visitors) {
        // A camping visitor has no return time and is passed over. One that left in the loop above
        // has just been given a new one, counted from now.
        const int64_t* returnsAt = player.VisitorReturns.Find(visitor.ObjectId);
        if (returnsAt && *returnsAt <= player.Now) Arrive(player, visitor);
    }
}

void Handle(Player& player, const CompleteMapQuestRequest& request) {
    const List<QuestPlacement> camps = AllOf<QuestPlacement>(player.Placements);
    // The quest's own id is compared, not the visitor's, so a late request for an earlier trade
    // cannot complete the present one.
    const auto camp = std::ranges::find_if(
        camps, [&](const auto& placed) { return placed->Quest && placed->Quest->QuestGuid == request.MapQuestId; });
    Require(camp != camps.end(), "That visitor has moved on.");
    const MapQuest& quest = *(*camp)->Quest;
    Charge(player, {.Dirov = quest.Tokens});
    Grant(player, Goods{.Coins = quest.Coins, .Diamonds = quest.TokensTwo}.With(quest.Items));
    // Has to come last, as it takes the camp whose quest is read above off the map.
    Leave(player, *camp);
}

}  // namespace tavo::server
