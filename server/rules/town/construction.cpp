/*
 * Carries out the player's requests to build, upgrade, move, demolish and paint. Each handler
 * makes its checks first, then charges if there is a price, and changes the town last, so a
 * refusal at any point leaves it as it was. Building and upgrading share Commission for the level,
 * the price and the clock. Requests that alter what the buildings yield end in OnBuildingsChanged,
 * while moving and painting only mark the map.
 */
#include "server/content/world.h"
#include "server/rules/purse.h"
#include "server/rules/town/bonuses.h"
#include "server/rules/town/land_grid.h"
#include "server/rules/town/town.h"

namespace tavo::server {
namespace {

void RequireRoom(const Player& player, const Building& building, const Building* former = nullptr) {
    const int orientation = static_cast<int>(building.Orientation);
    // The value comes from the request and may be outside the enum, so it is checked before the
    // footprint is worked out from it.
    Require(orientation >= 0 && orientation <= static_cast<int>(PlacementOrientation::NorthWest),
            "A building cannot face that way.");
    // `former` is left out of the grid, so that a building can move to a place that overlaps its
    // old one.
    Require(LandGrid(player, former).IsFree(FootprintOf(building)), "There is no room for that here.");
}

void RequirePopulation(const Player& player, const Building& building) {
    const auto standing = std::ranges::count(AllOf<Building>(player.Placements), building.BuildingId,
                                             [](const auto& placed) { return placed->BuildingId; });
    // The need grows with each building of the kind, unfinished ones included: at 50 civilians
    // each and two standing, the third needs 150. Without a restriction it is 0.
    const int64_t needed = OrEmpty(building.Restrictions).PerCivilians * (standing + 1);
    Require(PopulationOf(player) >= needed, fmt::format("That needs a population of {}.", needed));
}

/// Takes the price and starts the builders' clock.
void Commission(Player& player, Building& building) {
    // Missing values in the catalogue mean no required level, a price in coins, and nothing to
    // pay.
    const int level = building.RequiredLevel.value_or(0);
    Require(player.Level.Level >= level, fmt::format("That needs level {}.", level));
    Goods price = Goods::Money(building.Currency.value_or(Wallet::GameCurrency::Coins), building.Price.value_or(0));
    price.Dirov = building.DirovPrice.value_or(0);
    // The last step that can refuse; the clock below starts only once the price has been taken.
    Charge(player, price.With(building.RequiredItems));

    // Without a building time CompletionTS stays empty, and the building counts as finished at
    // once.
    if (building.TimeToBeBuilt) building.CompletionTS = player.Now + *building.TimeToBeBuilt;
    // The Dirov clock starts at the completion, which lies ahead, so nothing grows while the
    // builders are at work.
    StartDirov(building, building.CompletionTS.value_or(player.Now));
}

void OnBuildingsChanged(Player& player) {
    player.Changed |= DataToUpdate::Map;
    ApplyBonuses(player);
}

/// The price of giving one part of a building that colour.
int64_t PaintPrice(const Player& player, int colour, int present, int64_t price) {
    // A part left alone or given its present colour is free, and passes before the price is looked
    // at. So a building whose walls cannot be painted can still get a new roof.
    if (colour == kUnpainted || colour == present) return 0;
    Require(colour >= 0 && colour < player.World.Economy.PaintColours, "There is no such colour.");
    Require(price >= 0, "That part cannot be painted.");
    return price;
}

}  // namespace

std::shared_ptr<Building> RequireBuilding(const Player& player, Vector2Int root, std::optional<int> buildingId) {
    const auto building = FindBy(AllOf<Building>(player.Placements), &Building::Position, root);
    // The id guards against a request that was made before another building took this place.
    // Without one, the building is compared with itself and passes. The pointer returned is the
    // one in the player's placements, so changes through it reach the town.
    Require(building && buildingId.value_or(building->BuildingId) == building->BuildingId,
            "That building is not there any more.");
    return building;
}

void Handle(Player& player, const BuildRequest& request) {
    const BuildingCatalogue& catalogue = player.World.Buildings;
    const Building* entry = catalogue.Find(request.BuildingId, 0);
    // Only level 0 can be built directly; higher levels go through an upgrade. What cannot be
    // removed cannot be built either.
    Require(entry && entry->CanBeRemoved && request.BuildingLevel == 0, "That cannot be built.");
    const auto building = catalogue.Make(request.BuildingId, 0, request.RootPosition, request.Orientation);
    RequireRoom(player, *building);
    // Runs before the new building joins the placements, as the count of standing ones must not
    // include it.
    RequirePopulation(player, *building);
    Commission(player, *building);
    player.Placements.push_back(building);
    OnBuildingsChanged(player);
}

void Handle(Player& player, const UpgradeBuildingRequest& request) {
    const BuildingCatalogue& catalogue = player.World.Buildings;
    const auto building = RequireBuilding(player, request.BuildingPosition);
    const int level = building->BuildingLevel + 1;
    // A second upgrade would overwrite the completion time of the first, so one has to end before
    // the next starts.
    Require(!building->CompletionTS, "The builders are still at work there.");
    Require(catalogue.Find(building->BuildingId, level), "That building is at its highest level.");

    const auto upgraded = catalogue.Make(building->BuildingId, level, building->Position, building->Orientation);
    Commission(player, *upgraded);
    // The new level comes blank from the catalogue, so paint and ungathered crystals are carried
    // over before it replaces the old one. The building is then overwritten in place, which keeps
    // its pointer in the placements valid.
    upgraded->Paint = building->Paint;
    if (upgraded->DirovBonus) {
        upgraded->DirovBonus->CrystalsForGathering = OrEmpty(building->DirovBonus).CrystalsForGathering;
    }
    *building = *upgraded;
    OnBuildingsChanged(player);
}

void Handle(Player& player, const RepositionBuildingRequest& request) {
    const auto building = RequireBuilding(player, request.InitialPosition, request.BuildingId);
    Require(building->CanBeRemoved, "That building cannot be moved.");
    // The move is tried on a copy; the town's building changes only when the new place has proved
    // free.
    Building moved = *building;
    moved.Position = request.NewPosition;
    moved.Orientation = request.Orientation;
    // The original is passed to be ignored, and not the copy, because the grid compares addresses.
    RequireRoom(player, moved, building.get());
    *building = moved;
    player.Changed |= DataToUpdate::Map;
}

void Handle(Player& player, const DemolishRequest& request) {
    const auto building = RequireBuilding(player, request.RootPosition, request.BuildingId);
    Require(building->CanBeRemoved, "That building cannot be demolished.");
    // Nothing is paid back. Removing a building can lower the stores' limits and the queue's
    // slots, hence the recount below.
    std::erase(player.Placements, building);
    OnBuildingsChanged(player);
}

void Handle(Player& player, const PaintBuildingRequest& request) {
    PaintInfo& paint = *RequireBuilding(player, request.Position, request.BuildingId)->Paint;
    // Both parts are priced before a single charge, so the player gets both colours or neither.
    // With a roof at 20 and the walls left alone, the charge is 20.
    Charge(player,
           {.Diamonds = PaintPrice(player, request.RoofColor, paint.RoofSelectedColor, paint.RoofPaintPrice) +
                        PaintPrice(player, request.WallsColor, paint.WallsSelectedColor, paint.WallsPaintPrice)});
    if (request.RoofColor != kUnpainted) paint.RoofSelectedColor = request.RoofColor;
    if (request.WallsColor != kUnpainted) paint.WallsSelectedColor = request.WallsColor;
    player.Changed |= DataToUpdate::Map;
}

}  // namespace tavo::server
