/*
 * Starts a player's game and keeps it up to date with the clock. StartNewGame fills in the town
 * and the hero and then runs CatchUp once, so a new player goes through the same steps as a
 * returning one. The player's present must be set before StartNewGame, as the contest's end and
 * the town's clocks are counted from it.
 */
#include "server/rules/lifetime.h"

#include "protocol/wire/record_json.h"
#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/arena/arena.h"
#include "server/rules/arena/gear.h"
#include "server/rules/town/bonuses.h"
#include "server/rules/town/town.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

void FoundTown(Player& player) {
    const World& world = player.World;
    // The island is cloned because players build on, move and paint what stands there; sharing it
    // would change the world that other games start from.
    player.Segments = Clone(world.Island.Segments);
    player.Placements = Clone(world.Island.Placements);
    for (const auto& building : AllOf<Building>(player.Placements)) StartDirov(*building, player.Now);
    for (const Visitor& visitor : world.Quests.Visitors) player.VisitorReturns[visitor.ObjectId] = player.Now;
    // Comes before the start resources are added, so that the stores' limits from the island's
    // buildings are in place by then.
    ApplyBonuses(player);

    player.Inventory.MapInstance = player.Crafting.MapInstance = player.Orders.MapInstance = MapData::MapType::Island;
    player.Inventory.LastProcessingTime = player.Crafting.LastProcessingTime = player.Now;
    player.Inventory.AddResources(world.Economy.StartResources);
    player.Inventory.DirovCrystals = world.Economy.StartDirov;
    player.Wallet = world.Economy.StartWallet;
}

void OutfitHero(Player& player) {
    const ArenaContent& arena = player.World.Arena;
    player.Arena = {BlankHero(player.Details), arena.StartInventory, {kFirstTier, 0, arena.ItemsPerTier}};
    const auto give = [&](int look) {
        return player.Arena.Inventory.Gear.emplace_back(MakeGear(player, *arena.FindLook(look), ItemRarity::Common));
    };
    // Worn pieces are in the inventory as well, since everything that is made here goes through
    // it.
    for (const int look : arena.StartWorn) Wear(*player.Arena.Hero.EquipedGear, give(look));
    for (const int look : arena.StartCarried) give(look);
}

}  // namespace

void StartNewGame(Player& player, const std::string& publicId) {
    // The client takes "Guest-" and four more characters for a name that has not been chosen yet.
    player.Details = {publicId, fmt::format("Guest-{}", player.Dice().Range(1000, 10000)), 0};
    player.ContestEndsAt = player.Now + player.World.Economy.ContestSeconds;
    // The details have to be set by now, because the hero is made from them.
    FoundTown(player);
    OutfitHero(player);
    EnterLevel(player, 1);
    CatchUp(player, player.Now);
}

void CatchUp(Player& player, int64_t now) {
    // Set before the rest, as the steps below measure what is due against the player's present and
    // not against an argument.
    player.Now = now;
    BuildAndHarvest(player);
    GrowDirov(player);
    FinishCrafting(player);
    RenewOrders(player);
    MoveVisitors(player);
    SettleOffers(player);
    CloseContest(player);
}

}  // namespace tavo::server
