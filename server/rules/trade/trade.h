#pragma once

#include "protocol/messages/market_requests.h"
#include "protocol/messages/town_requests.h"
#include "server/player/player.h"

// The rules of crafting, quests and the market. Each Handle carries a request out or throws a Refusal.
namespace tavo::server {

void Handle(Player& player, const CraftingOrderReq& request);
void Handle(Player& player, const CraftingOrderCancelation& request);
void Handle(Player& player, const CompleteQuestRequest& request);
void Handle(Player& player, const CompleteMapQuestRequest& request);
void Handle(Player& player, const GetAuctionsReqeust& request);
void Handle(Player& player, const PurchaseItemRequest& request);
void Handle(Player& player, const CreateAuctionRequest& request);
void Handle(Player& player, const GetUserAuctionsRequest& request);
void Handle(Player& player, const RemoveAuctionRequest& request);

/// Refuses when there is none.
const CraftableItem& RequireCraftable(const Player& player, int itemId);

/// Up to `kinds` different items of the tiers that the player has reached, together of about that worth.
Dictionary<int, int> DrawItems(Player& player, int kinds, int worth);

/// These bring the trade up to the player's present.
void FinishCrafting(Player& player);
void RenewOrders(Player& player);
void MoveVisitors(Player& player);
void SettleOffers(Player& player);

}  // namespace tavo::server
