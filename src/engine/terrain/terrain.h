#pragma once

#include <map>
#include <memory>

#include "engine/render/components/render_stage.h"
#include "engine/scene/component.h"
#include "engine/terrain/terrain_chunk.h"

namespace tavo {

/// How one of a terrain's layers looks.
struct TerrainLayer {
    Color Base;
    Color Speckle;  ///< Of the small marks on it; its alpha is their strength.
};

/// Draws a TerrainData at the world's origin with the shader "terrain": in chunks, only where there is ground to see,
/// and at a detail that fits the distance. Nothing is built until a view needs it.
class Terrain : public Component, private NotCopied {
public:
    Terrain(std::shared_ptr<TerrainData> data, const std::array<TerrainLayer, kTerrainLayers>& layers);

    const std::shared_ptr<TerrainData>& Data() const { return data_; }

    /// The ground is wet near this height and is not drawn below it. Set it before the heights.
    void SetWaterLevel(float level);
    float WaterLevel() const { return waterLevel_; }

    /// How far the latest change of heights has come, eased from 0 to 1.
    float Rise() const { return RiseSince(changedAt_); }

    float RiseSeconds = 0;  ///< How long the ground takes to reach new heights; its first are there at once.

    void OnCreate() override;

private:
    float RiseSince(double time) const;
    void ReadHeights(SampleArea changed);
    void UploadWeights();
    void AddChunksTo(const PlannedView& view);

    std::shared_ptr<TerrainData> data_;
    MaterialPtr material_ = std::make_shared<Material>("terrain");
    TexturePtr weights_;
    SampleArea staleWeights_;
    std::map<std::pair<int, int>, TerrainChunk> chunks_;  ///< By row and column.
    float waterLevel_ = -1;
    double changedAt_ = 0;
};

}  // namespace tavo
