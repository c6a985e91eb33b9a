#pragma once

#include <optional>
#include <vector>

#include "server/player/player_state.h"

namespace tavo::server {

inline constexpr int kMapSide = 512;     ///< In cells, with cell (0, 0) in the middle.
inline constexpr int kSegmentSide = 20;  ///< In cells; segment (0, 0) is centred on cell (0, 0).

/// A rectangle of cells, from its root towards positive x and y.
struct Footprint {
    Vector2Int Root{0};
    Vector2Int Size{0};
};

Footprint FootprintOf(const Building& building);

/// Which cells of a player's map are owned land with nothing on it.
class LandGrid {
public:
    /// The cells under `ignored` count as free.
    explicit LandGrid(const PlayerState& player, const MapPlacement* ignored = nullptr);

    bool IsFree(const Footprint& footprint) const;
    /// The root of the free spot of that size nearest to the footprint's own; none on a full island.
    std::optional<Vector2Int> FindFreeSpot(const Footprint& wish) const;

private:
    void Set(const Footprint& footprint, bool free);
    void BlockDisc(Vector2Int centre, int radius);
    void Block(const MapPlacement& placement);

    std::vector<bool> free_ = std::vector<bool>(size_t{kMapSide} * kMapSide);
};

}  // namespace tavo::server
