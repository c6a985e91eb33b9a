/*
 * Keeps the cell states row by row in one flat array and confines reads and writes to the map.
 */
#include "core/grid/cell_grid.h"

#include <algorithm>

namespace tavo::KeshServer {

CellArea CellArea::ClippedToMap() const {
    // An area wholly outside collapses to an empty one: 300 to 310 becomes 256 to 256.
    const auto clip = [](int64_t coordinate) { return std::clamp<int64_t>(coordinate, -kMapCentre, kMapCentre); };
    return {clip(MinX), clip(MinY), clip(EndX), clip(EndY)};
}

CellState CellGrid::At(int64_t row, int64_t column) const {
    const bool onMap = row >= 0 && row < kMapSize && column >= 0 && column < kMapSize;
    return onMap ? cells_[static_cast<size_t>(row * kMapSize + column)] : CellState::NotOwned;
}

void CellGrid::Fill(const CellArea& area, CellState state) {
    area.ForEachCell([&](Vector2Int cell) {
        // Cell (0, 0) lands at 256 * 512 + 256 = 131328. ForEachCell has already clipped the area,
        // so the index stays within the array.
        const int index = (cell.y + kMapCentre) * kMapSize + cell.x + kMapCentre;
        cells_[static_cast<size_t>(index)] = state;
    });
}

}  // namespace tavo::KeshServer
