#pragma once

#include "protocol/messages/arena_requests.h"
#include "server/player/player.h"

// The rules of the arena. Each Handle carries a request out or throws a Refusal.
namespace tavo::server {

void Handle(Player& player, const UpdateCharacterRequest& request);
void Handle(Player& player, const DeleteArenaItemRequest& request);
void Handle(Player& player, const ForgeItemRequest& request);
void Handle(Player& player, const InitiateBattleRequest& request);

/// A hero without looks, gear or skills, and with the least of every attribute.
ArenaCharacter BlankHero(const PublicDetails& owner);

/// Every schematic, and the player's way through the tiers.
ArenaForgingData ForgingDataOf(const Player& player);

struct Neighbour;
/// A hero of that class with the player's points, less `handicap` attribute points, and gear of the player's tier.
/// Refuses anything but a single class.
std::shared_ptr<ArenaCharacter> MakeUpHero(Player& player, CharacterClasses heroClass, const Neighbour& owner,
                                           int handicap = 0);

}  // namespace tavo::server
