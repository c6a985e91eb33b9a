/*
 * Covers the grid of free and occupied cells, the conversions between world, server and segment
 * positions, and the checks on whether a building can be paid for. The grid and coordinate tests
 * work on plain values: GridWith builds a map of one segment and CountCells tallies its cells by
 * state. The affordability tests fill the hub singleton instead, because those checks read the
 * wallet, inventory, map and building list from it.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/grid/affordability.h"
#include "core/grid/availability.h"
#include "core/grid/coordinates.h"
#include "core/hub/static_manager.h"
#include "protocol/records/placements.h"
#include "tests/support/engine_test.h"

namespace tavo::KeshServer::Utilities {
namespace {

// Leaves the size unset. Grid generation takes it from the list of available buildings, while
// CanBePlaced and removal use the building's own.
std::shared_ptr<Building> Hall(Vector2Int position = {0, 0},
                               PlacementOrientation facing = PlacementOrientation::North) {
    auto hall = std::make_shared<Building>(facing);
    hall->BuildingId = 7;
    hall->Position = position;
    return hall;
}

/// Of segment (0, 0), with the hall as 3 by 2 cells.
CellGrid GridWith(List<MapPlacement> placements) {
    MapData map;
    map.MapSegments = {std::make_shared<MapSegment>()};
    map.MapPlacements = std::move(placements);
    const auto entry = Hall();
    entry->XSize = 3;
    entry->YSize = 2;
    return GenerateAvailabilityGrid(map, {entry});
}

// The area excludes its upper bounds: {5, -5, 8, -3} is 3 by 2 cells. The default covers the whole
// map, server positions -256 to 255.
int CountCells(const CellGrid& grid, CellState state,
               CellArea area = {-kMapCentre, -kMapCentre, kMapCentre, kMapCentre}) {
    int count = 0;
    area.ForEachCell([&](Vector2Int cell) { count += grid.At(cell) == state ? 1 : 0; });
    return count;
}

TEST(AvailabilityGrid, FreesOwnedLandAndTurnsFootprints) {
    const CellGrid land = GridWith({});
    // One segment is 20 by 20 cells, from -10 to 9 on both axes. A width of 21 would reach x = 10,
    // which is not owned.
    EXPECT_EQ(CountCells(land, CellState::Free), 400);
    EXPECT_TRUE(CanBePlaced({-10, -10}, {20, 20}, land));
    EXPECT_FALSE(CanBePlaced({-10, -10}, {21, 20}, land));

    const CellGrid north = GridWith({Hall({5, -5})});
    const CellGrid east = GridWith({Hall({5, -5}, PlacementOrientation::East)});
    EXPECT_EQ(CountCells(north, CellState::Occupied), 6);
    EXPECT_EQ(CountCells(north, CellState::Occupied, {5, -5, 8, -3}), 6);
    // Facing east swaps the sides: 2 cells along x and 3 along y.
    EXPECT_EQ(CountCells(east, CellState::Occupied, {5, -5, 7, -2}), 6);
    // An index is the server position plus 256, row first: y = -5 gives 251 and x = 7 gives 263.
    EXPECT_EQ(north.At(251, 263), CellState::Occupied) << "rows follow server Y";
}

TEST(AvailabilityGrid, LaterPlacementsOverwriteAndRemovalFreesAnything) {
    const auto hall = Hall({-1, -1});
    // The hall covers six cells, x -1 to 1 and y -1 to 0. The lake comes later in the list and
    // takes four of them, its centre and three more, which leaves two.
    CellGrid grid = GridWith({hall, std::make_shared<Lake>(Vector2Int(0, 0), 1)});
    EXPECT_EQ(grid.At({0, 0}), CellState::LandformCentre);
    EXPECT_EQ(CountCells(grid, CellState::Landform), 3);
    EXPECT_EQ(CountCells(grid, CellState::Occupied), 2);

    // From here on the hall's own size is used, so it gets the one it has in the grid.
    hall->XSize = 3;
    hall->YSize = 2;
    EXPECT_FALSE(CanBePlaced(*hall, grid));
    // Removal frees the whole footprint whatever it holds, so the lake's four cells no longer
    // block the hall.
    EXPECT_TRUE(CanBePlaced(*hall, RemoveFromAvailabilityGrid(grid, *hall, hall->Position)));
}

TEST(AvailabilityGrid, ClipsWhatReachesPastTheMap) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Of the first hall only x 254 and 255 at y 255 lie on the map, two cells out of six. The
    // second lies wholly outside, and adding its size to its position would overflow an int.
    EXPECT_EQ(CountCells(GridWith({Hall({254, 255}), Hall({kHuge, kHuge})}), CellState::Occupied), 2);
    // Covers the map except for one cell, the lake's centre, which has a state of its own.
    EXPECT_EQ(CountCells(GridWith({std::make_shared<Lake>(Vector2Int(0, 0), kHuge)}), CellState::Landform),
              kMapSize * kMapSize - 1);

    CellGrid everywhere;
    everywhere.Fill({-1000, -1000, 1000, 1000}, CellState::Free);
    EXPECT_TRUE(CanBePlaced({254, 0}, {2, 1}, everywhere));
    // 254 + 2 = 256 just reaches the edge, while 254 + 3 passes it. Cells off the map don't count
    // as free, even after a fill that went far beyond it.
    EXPECT_FALSE(CanBePlaced({254, 0}, {3, 1}, everywhere));
}

TEST(Coordinates, SwapTheAxesAndRoundHalvesToEvenSegments) {
    // Server x comes from world z and server y from world x, less 256 and rounded down: 44.25
    // gives 44 and -0.5 gives -1.
    EXPECT_EQ(WorldToServerPositionInt({255.5f, 0, 300.25f}), Vector2Int(44, -1));
    // World z gives 30 / 20 = 1.5, which rounds to 2; world x gives 10 / 20 = 0.5, which rounds to
    // 0.
    EXPECT_EQ(WorldToSegmentPosition({266, 0, 286}), Vector2Int(2, 0));
    // The way back swaps again: x = 256 - 2 * 20 = 216 and z = 256 + 20 = 276.
    EXPECT_EQ(SegmentToWorldPosition({1, -2}), Vector3(216, 0, 276));
}

struct TownOfTen : Component, TownInterface {
    void OnMessage(const MessagePtr&) override {}
    int64_t TownPopulation() const override { return 10; }
};

using Affordability = test::EngineTest;

TEST_F(Affordability, EveryRequirementMustBeMet) {
    StaticManager& hub = *StaticManager::Instance();
    hub.Interface = hub.Object().Add<TownOfTen>();
    hub.LoggedUser = std::make_shared<User>("", std::make_shared<Wallet>(Wallet{.Coins = 100, .Diamonds = 5}), 1);
    hub.Inventory->CraftedItems[3] = 2;
    hub.Inventory->DirovCrystals = 4;
    hub.Map = std::make_shared<MapData>();
    hub.Map->MapPlacements = {Hall()};

    // Meets each requirement exactly, so a change of one unit is enough to fail. One hall already
    // stands, so this would be the second: 2 * 5 = 10 people, the town's whole population, while 6
    // would ask for 12.
    Building affordable = *Hall();
    affordable.Currency = Wallet::GameCurrency::Coins;
    affordable.Price = 100;
    affordable.DirovPrice = 4;
    affordable.RequiredItems[3] = 2;
    affordable.Restrictions = std::make_shared<PopulationRestrictions>(PopulationRestrictions{5});
    EXPECT_TRUE(CanBeBuilt(affordable));

    const std::map<std::string, void (*)(Building&)> obstacles{
        {"no currency", [](Building& b) { b.Currency.reset(); }},
        {"no price", [](Building& b) { b.Price.reset(); }},
        {"coins", [](Building& b) { b.Price = 101; }},
        {"diamonds", [](Building& b) { b.Currency = Wallet::GameCurrency::Diamonds; }},
        {"Dirov", [](Building& b) { b.DirovPrice = 5; }},
        {"items", [](Building& b) { b.RequiredItems[3] = 3; }},
        {"people for a second one",
         [](Building& b) { b.Restrictions = std::make_shared<PopulationRestrictions>(PopulationRestrictions{6}); }},
    };
    for (const auto& [name, change] : obstacles) {
        // A fresh copy for each obstacle. The copies share the Restrictions object, which is why
        // that obstacle puts in a new one instead of editing it.
        Building building = affordable;
        change(building);
        EXPECT_FALSE(CanBeBuilt(building)) << name;
    }
}

TEST_F(Affordability, RatesAreSummedByKindAndLevel) {
    StaticManager& hub = *StaticManager::Instance();
    EXPECT_THAT(GetRatesPerTick(), testing::ElementsAre(0, 0, 0));

    const auto atLevel = [](int level) {
        const auto hall = Hall();
        hall->BuildingLevel = level;
        return hall;
    };
    hub.AvailableBuildings = {atLevel(0), atLevel(1)};
    auto& gathering = hub.AvailableBuildings[1]->Gathering;
    gathering = std::make_shared<GatheringInfo>();
    gathering->RatesPerTick = {2, 5};
    hub.Map = std::make_shared<MapData>();
    hub.Map->MapPlacements = {atLevel(0), atLevel(1), atLevel(1), atLevel(2)};
    // The two halls of level 1 give 2 * 2 and 2 * 5. Level 0 has an entry without Gathering and
    // level 2 has no entry, so both add nothing; the missing third rate counts as 0.
    EXPECT_THAT(GetRatesPerTick(), testing::ElementsAre(4, 10, 0));
}

}  // namespace
}  // namespace tavo::KeshServer::Utilities
