#pragma once

#include "server/player/player.h"

// Short cuts to a state that would take long to play to, for LocalServer::EditPlayer. They charge nothing.
namespace tavo::server {

/// Also grants the hero's points and the orders of that level.
void SetLevel(Player& player, int level);

/// Plenty of coins, diamonds, Dirov, augments and every crafted item, and full stores.
void MakeRich(Player& player);

/// Puts a finished building on the map, whatever is there. Level 0 is the first.
std::shared_ptr<Building> AddBuilding(Player& player, int buildingId, Vector2Int root, int level = 0,
                                      PlacementOrientation orientation = PlacementOrientation::North);

/// Replaces the island by a square of `side` by `side` segments with `buildings` buildings of every kind and level
/// spread over it.
void MakeLargeTown(Player& player, int side, int buildings);

/// Adds the item of gear.json with that look to the arena inventory.
std::shared_ptr<ArenaEquipmentItem> AddGear(Player& player, int lookId, ItemRarity rarity = ItemRarity::Common);

/// A made-up hero of the player's level, as the teams of a battle hold them.
std::shared_ptr<ArenaCharacter> MakeHero(Player& player, CharacterClasses heroClass);

}  // namespace tavo::server
