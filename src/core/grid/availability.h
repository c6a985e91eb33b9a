#pragma once

#include "core/grid/cell_grid.h"
#include "protocol/records/building.h"
#include "protocol/records/map_data.h"

// Which cells are free, as far as the client can tell. A footprint starts at its root cell and spans the building's
// relative X size along server X (world z) and its relative Y size along server Y (world x).
namespace tavo::KeshServer::Utilities {

/// The cells that a land segment covers.
CellArea SegmentArea(Vector2Int segment);

/// The cells that `building` covers, turned as it is, with its root at `position`.
CellArea Footprint(const Building& building, Vector2Int position);

/// Buildings take their sizes from `catalogue`; one that is not in it has only the sizes that it carries itself.
CellGrid GenerateAvailabilityGrid(const MapData& map, const List<Building>& catalogue);
/// With the state hub's catalogue.
CellGrid GenerateAvailabilityGrid(const MapData& map);

CellGrid& AddToAvailabilityGrid(CellGrid& grid, const Building& building, Vector2Int position);
/// Frees the footprint, whatever its cells held.
CellGrid& RemoveFromAvailabilityGrid(CellGrid& grid, const Building& building, Vector2Int position);

bool CanBePlacedSingle(Vector2Int position, const CellGrid& grid);
/// At its own position.
bool CanBePlaced(const Building& building, const CellGrid& grid);
bool CanBePlaced(Vector2Int position, Vector2Int size, const CellGrid& grid);

}  // namespace tavo::KeshServer::Utilities
