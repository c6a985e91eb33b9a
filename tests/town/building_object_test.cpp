/*
 * Takes one spawned house through a move, a full circle of turns, a construction that runs out and
 * a recolouring, and checks its place, its tiles, the availability grid and its materials.
 * StartMove shows a map with that one house, selects it and starts the relocation; DragTo then
 * plays the part of the pointer. A move ends here by being cancelled, either through deselection
 * or through time running out, and the tests compare the house with how it stood before.
 */
#include <gmock/gmock.h>

#include "base/server_time.h"
#include "core/grid/availability.h"
#include "tests/town/bare_town.h"

namespace tavo {
namespace {

using KeshServer::CellState;
using KeshServer::PlacementOrientation;

class BuildingObject : public test::BareTown {
protected:
    // Pass a house to keep hold of its record and prepare it before the map is shown, as the
    // construction test does with CompletionTS. Without one, House({0, 0}) is called afresh for
    // each move.
    BuildingsBehaviour& StartMove(const std::shared_ptr<Building>& house = House({0, 0})) {
        Show({house});
        Spawned().Object().Get<Selectable>()->Select();
        Spawned().OnRelocate();
        return Spawned();
    }

    static void DragTo(BuildingsBehaviour& house, float x, float z) {
        // The order matters: SnapPosition places the house from LastPos, and CheckTiles colours
        // the tiles for the place it then has. Checked first, the tiles would show the cells of
        // the previous drag.
        house.LastPos = {x, 1.62f, z};
        house.SnapPosition();
        house.CheckTiles();
    }

    /// Column by column: "g" for a green tile, "r" for a red one.
    static std::string Tiles(const BuildingsBehaviour& house) {
        const TileHolder& tiles = *house.BuildingTileHolder;
        std::string shown;
        for (int column = 0; column < tiles.Size().x; ++column) {
            for (int row = 0; row < tiles.Size().y; ++row) {
                // The two colours are asked for separately, so a tile with neither adds nothing.
                // An empty string therefore means that no tiles are shown.
                if (tiles.Tile(TileColor::Green, column, row)->IsActive()) shown += 'g';
                if (tiles.Tile(TileColor::Red, column, row)->IsActive()) shown += 'r';
            }
        }
        return shown;
    }

    // Material slot 0 is read as the roof and slot 1 as the walls. A building must have been shown
    // first, since this goes through Spawned().
    std::pair<Color, Color> RoofAndWalls() const {
        const auto& materials = Spawned().Object().Get<MeshRenderer>()->SharedMaterials();
        return {materials[0]->GetColor("_Base_color"), materials[1]->GetColor("_Base_color")};
    }

    // A reference to the grid the town itself uses, so a cell set here is seen by the next
    // CheckTiles.
    KeshServer::CellGrid& grid = TerrainMod::Instance()->AvailabilityGrid;
};

TEST_F(BuildingObject, SnapsToCellsAndShowsWhichAreBlocked) {
    BuildingsBehaviour& house = StartMove();
    // Grid cells are {z, x}, counted from the middle of the map at 256. This one is the cell from
    // x 11 and z 7, whose centre is (11.5, 7.5).
    grid.Set({7 - 256, 11 - 256}, CellState::NotOwned);
    DragTo(house, 10.4f, 7.6f);
    // Three tiles along x centre the house on a half and two along z on a whole number, so 10.4
    // becomes 10.5 and 7.6 becomes 8. It then covers x 9 to 12 and z 7 to 9, and the blocked cell
    // is column 2, row 0: the fifth letter.
    EXPECT_EQ(house.Object().Position(), Vector3(10.5f, 1.62f, 8));
    EXPECT_EQ(house.BuildingTileHolder->Tile(TileColor::Red, 2, 0)->Position(), Vector3(11.5f, 1.62f, 7.5f));
    EXPECT_EQ(Tiles(house), "ggggrg");
    EXPECT_FALSE(house.CanBeBuilt);

    DragTo(house, 2.5f, 2.5f);
    // A tie goes to the even number: z 2.5 snaps to 2 here, and 3.5 snaps to 4 below.
    EXPECT_EQ(house.Object().Position(), Vector3(2.5f, 1.62f, 2));
    // An x far beyond the range of an int must leave z to snap as usual and turn the whole
    // footprint red.
    DragTo(house, 1e30f, 3.5f);
    EXPECT_EQ(house.Object().Position().z, 4);
    EXPECT_EQ(Tiles(house), "rrrrrr");
    DragTo(house, 20, 20);
    EXPECT_TRUE(house.CanBeBuilt);
}

TEST_F(BuildingObject, ItsTilesAreTheGridsFootprintInEveryOrientation) {
    BuildingsBehaviour& house = StartMove(House({3, 4}));
    const Building& record = *house.BuildingData.OriginalBuildingData;
    const Vector3 start = house.Object().Position();
    // The first turn wraps round to orientation 7, and the eighth arrives at 0.
    for (int turn = 7; turn >= 0; --turn) {
        house.OnRotate(true);
        ASSERT_EQ(static_cast<int>(record.Orientation), turn);
        const Vector3 corner = house.BuildingTileHolder->Tile(TileColor::Green, 0, 0)->Position();
        // The grid is reset for each turn, so cells freed for the last orientation cannot help
        // this one. The conversion to Vector2Int drops the half of a tile's centre: 7.5 becomes
        // cell 7, or -249 after taking off 256.
        grid = {};
        grid.Fill(KeshServer::Utilities::Footprint(record, Vector2Int(corner.z, corner.x) - 256), CellState::Free);
        house.CheckTiles();
        EXPECT_EQ(Tiles(house), "gggggg") << turn;
    }
    EXPECT_EQ(house.Object().Position(), start);
}

TEST_F(BuildingObject, AMoveSurvivesANewMapAndItsCancelPutsAllBack) {
    BuildingsBehaviour& house = StartMove();
    const Vector3 start = house.Object().Position();
    DragTo(house, 270, 270);
    // Cell {1, 2} is the far corner of the house's own place, which spans two cells along z and
    // three along x from {0, 0}. It is occupied beforehand, so the Free below has to come from
    // showing the new map.
    grid.Set({1, 2}, CellState::Occupied);
    Show({House({0, 0})});
    EXPECT_EQ(house.State, BuildingState::Design);
    EXPECT_EQ(grid.At({1, 2}), CellState::Free) << "it may still be moved onto its own place";

    house.OnRotate(false);
    // Deselecting is what cancels the move. Place, orientation, tile layout and the occupied cell
    // must all return, although the house was both dragged and turned.
    Selectable::DeselectAll();
    Step();
    EXPECT_EQ(house.Object().Position(), start);
    EXPECT_EQ(house.BuildingData.OriginalBuildingData->Orientation, PlacementOrientation::North);
    EXPECT_EQ(house.BuildingTileHolder->Size(), Vector2Int(3, 2));
    EXPECT_EQ(grid.At({1, 2}), CellState::Occupied);
    EXPECT_EQ(house.State, BuildingState::Built);
    EXPECT_FALSE(house.Selected || house.Relocating);
    EXPECT_EQ(Tiles(house), "");
}

TEST_F(BuildingObject, AConstructionThatEndsDuringAMoveCancelsIt) {
    const auto placed = House({0, 0});
    // A construction counts as over one second before its CompletionTS, so two seconds ahead means
    // it ends after one, within the 1.1 seconds stepped below.
    placed->CompletionTS = KeshServer::Utilities::GetCurrentTS() + 2;
    BuildingsBehaviour& house = StartMove(placed);
    const Vector3 start = house.Object().Position();
    DragTo(house, 270, 270);
    StepSeconds(1.1f);
    EXPECT_EQ(house.Object().Position(), start);
    EXPECT_FALSE(house.Relocating);
}

TEST_F(BuildingObject, PaintPreviewsGiveWayToTheStoredColoursOrItsOwn) {
    manager.RoofPropDataSO.PropData = {{.BaseColor = kWhite}, {.BaseColor = kBlack}};
    const auto placed = House({0, 0});
    // The list has two colours, so index 99 matches none and the roof falls back to its own
    // colour, while the walls take index 1.
    placed->Paint->RoofSelectedColor = 99;
    placed->Paint->WallsSelectedColor = 1;
    Show({placed});
    EXPECT_EQ(RoofAndWalls(), std::pair(kOwnColour, kBlack));

    BuildingsBehaviour& house = Spawned();
    house.SetRoofColorInstantly(1);
    house.SetWallsColorInstantly(0);
    EXPECT_EQ(RoofAndWalls(), std::pair(kBlack, kWhite));
    EXPECT_EQ(house.TempRoofColor, 1);
    house.OnDeselect();
    EXPECT_EQ(RoofAndWalls(), std::pair(kOwnColour, kBlack));
    EXPECT_EQ(house.TempRoofColor, BuildingsBehaviour::kNoColor);

    // With a default index on the matcher, a stored index that matches nothing leads to that
    // default instead of the material's own colour.
    house.RoofMatchers[0].DefaultColorIndex = 0;
    house.ChangeColor();
    EXPECT_EQ(RoofAndWalls().first, kWhite);
    // Painting several times over must not add entries: there are still two, for the two materials
    // read by RoofAndWalls.
    EXPECT_EQ(house.MaterialsChangedByColor.size(), 2u);
}

}  // namespace
}  // namespace tavo
