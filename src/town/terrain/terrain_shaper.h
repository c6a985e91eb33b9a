#pragma once

#include <functional>

#include "engine/terrain/terrain_data.h"

namespace tavo {

/// What the five layers of the town's terrain are painted with.
enum GroundLayer : size_t { kSeaFloorLayer, kSandLayer, kDarkGrassLayer, kRockLayer, kLightGrassLayer };

/// Raises land and mountains and sinks lakes in a terrain's working copies. Rows follow server X and columns server Y;
/// whatever lies beyond the map is left out.
struct TerrainShaper {
    HeightMap& Heights;
    AlphaMap& AlphaMaps;
    int SamplesPerUnit = 0;
    float LandHeight = 0;                               ///< Normalised.
    std::function<float(int row, int column)> NoiseAt;  ///< About 0..1.

    /// A flat square `side` units wide, with a noisy shore `fallOff` samples wide around it.
    void CreateSegment(Vector2Int segment, int side, int fallOff) const;
    void PlacePerlinPoint(Vector2Int position, int radius, bool lake) const;

    /// Paints grass on the flat land of `terrain` and sand towards its slopes; mountains and the sea floor stay.
    void PaintTerrainAtTrees(const TerrainData& terrain) const;
};

}  // namespace tavo
