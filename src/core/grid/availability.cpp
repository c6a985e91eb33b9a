/*
 * Builds a grid of cell states from the map's segments and placements, and answers whether a
 * footprint may stand on it. Segments have to be filled first, since they mark their land as Free
 * and each placement then overwrites the cells it covers. Adding or removing a building changes
 * the caller's grid in place, and the placement checks read that same grid, accepting no cell that
 * isn't Free.
 */
#include "core/grid/availability.h"

#include <cmath>

#include "core/hub/static_manager.h"
#include "protocol/records/placements.h"

namespace tavo::KeshServer::Utilities {
namespace {

void MarkLandform(CellGrid& grid, Vector2Int centre, int64_t radius) {
    // The ends are excluded, so the square is twice the radius wide and a radius of 0 marks
    // nothing, not even the centre.
    const CellArea square{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    square.ForEachCell([&](Vector2Int cell) {
        // Measures from the middle of the cell to the corner point at `centre`. With a radius of 1
        // the four cells around that point are each about 0.71 away and are all marked.
        const double distance = std::hypot(cell.x + 0.5 - centre.x, cell.y + 0.5 - centre.y);
        if (distance > static_cast<double>(radius)) return;
        grid.Set(cell, cell == centre ? CellState::LandformCentre : CellState::Landform);
    });
}

void MarkBuilding(CellGrid& grid, const Building& placed, const List<Building>& catalogue) {
    const auto entry = FindBy(catalogue, &Building::BuildingId, placed.BuildingId);
    const Building& sized = entry ? *entry : placed;
    // A separate record joins the placed building's orientation with the sizes chosen above, so
    // neither the placement nor the catalogue is altered.
    Building turned(placed.Orientation);
    turned.XSize = sized.XSize;
    turned.YSize = sized.YSize;
    AddToAvailabilityGrid(grid, turned, placed.Position);
}

}  // namespace

CellArea SegmentArea(Vector2Int segment) {
    // Segments are centred on multiples of kSegmentSize: segment 0 covers cells -10 to 9 and
    // segment 1 covers 10 to 29. Widening before the multiplication keeps large segment numbers
    // from overflowing.
    const int64_t x = int64_t{segment.x} * kSegmentSize - kSegmentSize / 2;
    const int64_t y = int64_t{segment.y} * kSegmentSize - kSegmentSize / 2;
    return {x, y, x + kSegmentSize, y + kSegmentSize};
}

CellArea Footprint(const Building& building, Vector2Int position) {
    return CellArea::At(position, {building.GetRelativeSizeX(), building.GetRelativeSizeY()});
}

CellGrid GenerateAvailabilityGrid(const MapData& map, const List<Building>& catalogue) {
    CellGrid grid;
    for (const auto& segment : map.MapSegments) grid.Fill(SegmentArea(segment->Position), CellState::Free);
    for (const auto& placement : map.MapPlacements) {
        if (const auto building = As<Building>(placement)) {
            MarkBuilding(grid, *building, catalogue);
        } else if (const auto lake = As<Lake>(placement)) {
            MarkLandform(grid, lake->Position, lake->Radius);
        } else if (const auto mountain = As<Mountain>(placement)) {
            MarkLandform(grid, mountain->Position, mountain->Radius);
        } else if (const auto quest = As<QuestPlacement>(placement)) {
            grid.Fill(CellArea::At(quest->Position, {quest->XSize, quest->YSize}), CellState::Occupied);
        }
    }
    return grid;
}

CellGrid GenerateAvailabilityGrid(const MapData& map) {
    return GenerateAvailabilityGrid(map, StaticManager::Instance()->AvailableBuildings);
}

CellGrid& AddToAvailabilityGrid(CellGrid& grid, const Building& building, Vector2Int position) {
    grid.Fill(Footprint(building, position), CellState::Occupied);
    return grid;
}

CellGrid& RemoveFromAvailabilityGrid(CellGrid& grid, const Building& building, Vector2Int position) {
    grid.Fill(Footprint(building, position), CellState::Free);
    return grid;
}

bool CanBePlacedSingle(Vector2Int position, const CellGrid& grid) {
    return grid.At(position) == CellState::Free;
}

bool CanBePlaced(const Building& building, const CellGrid& grid) {
    return CanBePlaced(building.Position, {building.GetRelativeSizeX(), building.GetRelativeSizeY()}, grid);
}

bool CanBePlaced(Vector2Int position, Vector2Int size, const CellGrid& grid) {
    const CellArea area = CellArea::At(position, size);
    // An area without cells has nothing in its way, so it fits anywhere, even off the map.
    if (area.IsEmpty()) return true;
    // ForEachCell skips cells off the map, so a footprint that crosses the edge has to be caught
    // here: one from 250 to 260 is clipped to 256 and no longer equals itself.
    bool free = area == area.ClippedToMap();
    area.ForEachCell([&](Vector2Int cell) { free = free && CanBePlacedSingle(cell, grid); });
    return free;
}

}  // namespace tavo::KeshServer::Utilities
