#pragma once

#include "protocol/messages/town_requests.h"
#include "server/player/player.h"

// The rules of the map. Each Handle carries a request out or throws a Refusal.
namespace tavo::server {

void Handle(Player& player, const BuildRequest& request);
void Handle(Player& player, const UpgradeBuildingRequest& request);
void Handle(Player& player, const RepositionBuildingRequest& request);
void Handle(Player& player, const DemolishRequest& request);
void Handle(Player& player, const PaintBuildingRequest& request);
void Handle(Player& player, const GatherDirovRequest& request);
void Handle(Player& player, const BuySegmentRequest& request);

/// The building rooted at `root`; refuses when there is none, or when it is not of the kind given.
std::shared_ptr<Building> RequireBuilding(const Player& player, Vector2Int root, std::optional<int> buildingId = {});

/// The segments beyond those of the starting island.
int64_t BoughtSegments(const Player& player);
int64_t NextSegmentPrice(const Player& player);

/// Has a building's Dirov, if it yields any, grow from `time` on.
void StartDirov(Building& building, int64_t time);

/// These bring the town up to the player's present.
void BuildAndHarvest(Player& player);
void GrowDirov(Player& player);

}  // namespace tavo::server
