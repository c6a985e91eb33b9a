#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "engine/terrain/terrain_data.h"

namespace tavo {

/// A square of a terrain, with a mesh for each level of detail that has been asked for. A vertex's `Uv.x` is the height
/// that it had before the last change.
class TerrainChunk {
public:
    static constexpr int kSamples = 128;  ///< Of the height map, along a side.
    static constexpr int kLevels = 3;     ///< Each has half the vertices of the one before along a side.

    /// Flat at 0 until it is read. Ground below `hiddenBelow` gets no triangles.
    TerrainChunk(Vector2Int firstSample, float hiddenBelow);

    /// Takes over the terrain's heights; false when they are those it had.
    bool Read(const TerrainData& terrain);

    /// Empty when nothing of it shows.
    const Bounds& Extent() const { return extent_; }
    const MeshPtr& MeshOf(int level, const TerrainData& terrain);

    Drawable Shown;
    double ChangedAt = 0;  ///< In game time.

private:
    MeshData Build(int step, const TerrainData& terrain) const;

    Vector2Int firstSample_;
    float hiddenBelow_;
    HeightMap heights_;  ///< In world units, for the vertices of level 0.
    HeightMap before_;
    Bounds extent_;
    std::array<MeshPtr, kLevels> meshes_;
};

}  // namespace tavo
