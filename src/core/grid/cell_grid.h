#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace tavo::KeshServer {

inline constexpr int kMapSize = 512;             ///< Cells along each side of the map.
inline constexpr int kMapCentre = kMapSize / 2;  ///< The row, column and world coordinate of server cell (0, 0).
inline constexpr int kSegmentSize = 20;          ///< Cells along each side of a land segment.

enum class CellState : int16_t {
    NotOwned = 0,
    Free = 1,      ///< The only state in which anything may be placed.
    Landform = 2,  ///< Within the radius of a lake or a mountain.
    LandformCentre = 4,
    Occupied = 8,  ///< By a building or a map quest's object.
};

/// A rectangle of server cells, from (MinX, MinY) up to but excluding (EndX, EndY). It may reach far past the map.
struct CellArea {
    int64_t MinX = 0;
    int64_t MinY = 0;
    int64_t EndX = 0;
    int64_t EndY = 0;

    static CellArea At(Vector2Int root, Vector2Int size) {
        return {root.x, root.y, int64_t{root.x} + size.x, int64_t{root.y} + size.y};
    }

    bool IsEmpty() const { return EndX <= MinX || EndY <= MinY; }
    CellArea ClippedToMap() const;

    /// Calls `visit(Vector2Int)` for each of its cells that lies on the map.
    void ForEachCell(const auto& visit) const {
        const CellArea area = ClippedToMap();
        for (int64_t y = area.MinY; y < area.EndY; ++y) {
            for (int64_t x = area.MinX; x < area.EndX; ++x) visit(Vector2Int(x, y));
        }
    }

    bool operator==(const CellArea&) const = default;
};

/// The state of every cell of the map, all NotOwned at first. Rows follow server Y (world x), columns server X (world
/// z). A cell outside the map reads as NotOwned and is never written.
class CellGrid {
public:
    CellState At(Vector2Int position) const {
        return At(int64_t{position.y} + kMapCentre, int64_t{position.x} + kMapCentre);
    }
    CellState At(int64_t row, int64_t column) const;

    void Fill(const CellArea& area, CellState state);
    void Set(Vector2Int position, CellState state) { Fill(CellArea::At(position, {1, 1}), state); }

private:
    std::vector<CellState> cells_ = std::vector<CellState>(size_t{kMapSize} * kMapSize);
};

}  // namespace tavo::KeshServer
