#pragma once

#include "protocol/messages/account_requests.h"
#include "server/player/player.h"

// The rules of levels, the profile, ads and the leaderboard. Each Handle carries a request out or throws a Refusal.
namespace tavo::server {

void Handle(Player& player, const BuyAndSetAvatarRequest& request);
void Handle(Player& player, const ChangeDisplayNameRequest& request);
void Handle(Player& player, const AdStartRequest& request);
void Handle(Player& player, const AdCompletedRequest& request);
void Handle(Player& player, const LeaderboardRequest& request);

/// Starts that level without experience, and gives the hero its points.
void EnterLevel(Player& player, int level);
/// Every level gained brings diamonds and a rare augment.
void GainExperience(Player& player, int64_t experience);

/// The running contest between the player and the neighbours, and the result of the last.
LeaderboardUpdate LeaderboardOf(const Player& player);
/// Pays the prize of a contest that has run out and starts the next.
void CloseContest(Player& player);

}  // namespace tavo::server
