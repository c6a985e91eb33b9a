/*
 * Lays out the starting island: its segments, landmarks, buildings and decorations, and last the
 * streets. Everything placed goes into one list, which the streets then consult to find the cells
 * still free. Buildings come from the catalogue at level 0 and get their colour and stored
 * crystals from the file.
 */
#include "server/content/reading.h"

namespace tavo::server {
namespace {

PlacementOrientation ReadFacing(const DataNode& entry) {
    using enum MapPlacement::PlacementOrientation;
    if (!entry.Has("facing")) return North;
    return entry["facing"].AsOneOf<PlacementOrientation>(
        {{"North", North}, {"East", East}, {"South", South}, {"West", West}});
}

std::shared_ptr<Building> ReadPlaced(const DataNode& entry, Vector2Int root, const BuildingCatalogue& buildings) {
    const int id = entry["id"].As<int>();
    // Checked before Make, which would throw without telling which entry of the file was wrong.
    if (!buildings.Find(id, 0)) entry["id"].Fail("no such building");
    const std::shared_ptr<Building> building = buildings.Make(id, 0, root, ReadFacing(entry));
    building->Paint->RoofSelectedColor = entry.Get("roof", kUnpainted);
    // Crystals are read only for a building whose level 0 has a yield, as there is nowhere else to
    // keep them.
    if (building->DirovBonus) building->DirovBonus->CrystalsForGathering = entry.Get("crystals", 0);
    return building;
}

template <class Landmark>
void ReadLandmarks(const DataNode& list, List<MapPlacement>& placements) {
    for (const DataNode& entry : list.Items()) {
        placements.push_back(std::make_shared<Landmark>(ReadCell(entry["at"]), ReadPositive(entry["radius"])));
    }
}

/// Paves every cell of the areas that nothing covers, so that lamps and wells may stand in a street.
void ReadStreets(const DataNode& streets, const BuildingCatalogue& buildings, List<MapPlacement>& placements) {
    // A building at (4, 4) with relative size 2 by 3 covers x 4 to 5 and y 4 to 6. The list is
    // captured by reference, so fresh paving counts as well and overlapping areas are not paved
    // twice.
    const auto isTaken = [&placements](Vector2Int cell) {
        return std::ranges::any_of(AllOf<Building>(placements), [cell](const auto& building) {
            const Vector2Int offset = cell - building->Position;
            return offset.x >= 0 && offset.y >= 0 && offset.x < building->GetRelativeSizeX() &&
                   offset.y < building->GetRelativeSizeY();
        });
    };
    for (const DataNode& area : streets["areas"].Items()) {
        const Vector2Int root = ReadCell(area["at"]);
        const Vector2Int size = ReadCell(area["size"]);
        for (int index = 0; index < size.x * size.y; ++index) {
            // Goes row by row: in an area 3 wide, index 4 is the cell at offset (1, 1). With a
            // width of 0 the loop never starts, so nothing is divided by zero.
            const Vector2Int cell = root + Vector2Int(index % size.x, index / size.x);
            // The streets node doubles as the entry of the paving, so its id and facing hold for
            // all areas.
            if (!isTaken(cell)) placements.push_back(ReadPlaced(streets, cell, buildings));
        }
    }
}

}  // namespace

Island ReadIsland(const DataNode& file, const BuildingCatalogue& buildings) {
    Island island;
    for (const DataNode& segment : file["segments"].Items()) {
        island.Segments.push_back(std::make_shared<MapSegment>(ReadCell(segment)));
    }
    ReadLandmarks<Mountain>(file["mountains"], island.Placements);
    ReadLandmarks<Lake>(file["lakes"], island.Placements);
    for (const DataNode& entry : file["buildings"].Items()) {
        island.Placements.push_back(ReadPlaced(entry, ReadCell(entry["at"]), buildings));
    }
    for (const DataNode& entry : file["decorations"].Items()) {
        for (const DataNode& cell : entry["cells"].Items()) {
            island.Placements.push_back(ReadPlaced(entry, ReadCell(cell), buildings));
        }
    }
    // Has to come last, or the paving would take cells that buildings and decorations need.
    ReadStreets(file["streets"], buildings, island.Placements);
    return island;
}

}  // namespace tavo::server
