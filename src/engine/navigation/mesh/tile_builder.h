#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/navigation/navigation_geometry.h"

namespace tavo {

/// A tile's place along x and z, in tiles from the world's origin.
using TilePlace = std::pair<int, int>;

/// A digest of the geometry that each tile was built from.
using TileDigests = std::map<TilePlace, size_t>;

struct BuiltTile {
    TilePlace Place;
    std::vector<uint8_t> Data;  ///< In Detour's format; empty when nothing can be walked on.
};

/// What has to change in a navigation mesh for it to match new geometry.
struct TileChanges {
    std::vector<BuiltTile> Tiles;
    TileDigests Digests;  ///< Of every tile, changed or not.
};

/// Builds the tiles whose geometry differs from what `built` records. Runs on any thread.
TileChanges BuildChangedTiles(const NavigationSettings& settings,
                              const std::vector<NavigationGeometry::Triangle>& ground,
                              const std::vector<BlockedBox>& boxes, const TileDigests& built);

}  // namespace tavo
