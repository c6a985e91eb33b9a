/*
 * Writes an advanced state straight into a Player, using the same rules and factories as play
 * where ids, levels or gear are involved. Buildings go through Erect, which places them without
 * touching the bonuses; the callers then run ApplyBonuses once over the finished map. AddGear and
 * MakeHero draw on the player's own LastId and Luck, so they move the saved counters on just as
 * play does.
 */
#include "server/player/preparation.h"

#include "server/content/world.h"
#include "server/rules/account/account.h"
#include "server/rules/arena/arena.h"
#include "server/rules/arena/gear.h"
#include "server/rules/town/bonuses.h"
#include "server/rules/town/land_grid.h"
#include "server/rules/town/town.h"
#include "server/rules/trade/trade.h"

namespace tavo::server {
namespace {

// Leaves the bonuses out of date: the caller has to run ApplyBonuses after its last building.
std::shared_ptr<Building> Erect(Player& player, int buildingId, Vector2Int root, int level,
                                PlacementOrientation orientation) {
    const auto building = player.World.Buildings.Make(buildingId, level, root, orientation);
    StartDirov(*building, player.Now);
    player.Placements.push_back(building);
    return building;
}

}  // namespace

void SetLevel(Player& player, int level) {
    EnterLevel(player, level);
    RenewOrders(player);
}

void MakeRich(Player& player) {
    // Amounts are set, not added, so a second call changes nothing more.
    player.Wallet = {.Coins = 100'000, .Diamonds = 1000};
    player.Inventory.DirovCrystals = 1000;
    player.Inventory.ResourcesAmount = player.Inventory.ResourcesLimit;
    for (const auto& item : player.World.Craftables.Entries) player.Inventory.CraftedItems[item->CraftableId] = 100;
    player.Arena.Inventory.RareAugments = player.Arena.Inventory.MythicAugments = 10;
}

std::shared_ptr<Building> AddBuilding(Player& player, int buildingId, Vector2Int root, int level,
                                      PlacementOrientation orientation) {
    const auto building = Erect(player, buildingId, root, level, orientation);
    ApplyBonuses(player);
    return building;
}

void MakeLargeTown(Player& player, int side, int buildings) {
    // Division truncates toward zero, which lays the square about the origin: side 5 gives
    // segments -2 to 2, side 4 gives -2 to 1.
    const int first = -side / 2;
    player.Segments.clear();
    player.Placements.clear();
    player.VisitorReturns.clear();
    for (int index = 0; index < side * side; ++index) {
        player.Segments.push_back(std::make_shared<MapSegment>(first + Vector2Int(index % side, index / side)));
    }

    // Every building gets a square plot of its own; in a crowded town the larger kinds are left out.
    const int plotsPerRow = std::max(static_cast<int>(std::ceil(std::sqrt(buildings))), 1);
    // For 10 buildings there are 4 plots per row, so land 40 cells wide gives plots of 10.
    // Rounding down keeps the last plot on the land.
    const int plot = side * kSegmentSide / plotsPerRow;
    List<Building> kinds = player.World.Buildings.Entries;
    // Works on a copy of the list, so the world's catalogue stays whole. Comparing the longer side
    // makes a kind fit its plot in any orientation.
    std::erase_if(kinds, [plot](const auto& kind) { return std::max(kind->XSize, kind->YSize) > plot; });
    if (kinds.empty()) throw std::invalid_argument("too many buildings for that land");
    const Vector2Int corner(first * kSegmentSide - kSegmentSide / 2);
    for (int index = 0; index < buildings; ++index) {
        const Building& kind = *kinds[static_cast<size_t>(index) % kinds.size()];
        const Vector2Int root = corner + plot * Vector2Int(index % plotsPerRow, index / plotsPerRow);
        // The orientation runs through the values 0, 2, 4 and 6.
        Erect(player, kind.BuildingId, root, kind.BuildingLevel, static_cast<PlacementOrientation>(index % 4 * 2));
    }
    ApplyBonuses(player);
}

std::shared_ptr<ArenaEquipmentItem> AddGear(Player& player, int lookId, ItemRarity rarity) {
    const GearDesign* design = player.World.Arena.FindLook(lookId);
    if (!design) throw std::out_of_range(fmt::format("no gear with look {}", lookId));
    return player.Arena.Inventory.Gear.emplace_back(MakeGear(player, *design, rarity));
}

std::shared_ptr<ArenaCharacter> MakeHero(Player& player, CharacterClasses heroClass) {
    return MakeUpHero(player, heroClass, DrawOne(player.Dice(), player.World.Neighbours));
}

}  // namespace tavo::server
