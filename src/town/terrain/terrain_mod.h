#pragma once

#include <memory>

#include "base/instanced_manager.h"
#include "core/grid/cell_grid.h"
#include "core/hub/hub_links.h"
#include "engine/terrain/terrain_data.h"
#include "protocol/records/building.h"

namespace tavo {

class NavigationSurface;
class Terrain;
struct TerrainShaper;

/// Builds the island on the town's terrain, adding what each map brings that is new, and keeps the availability grid
/// and the ground that the townsfolk walk on.
class TerrainMod : public InstancedManager<TerrainMod>, public TerrainBuilder {
public:
    float offsetX = 0;  ///< Added to the row before the noise of shores and landforms is read.
    float offsetY = 0;  ///< Added to the column.
    Ref<Terrain> AttachedTerrain;
    int MapSide = KeshServer::kMapSize;
    int MapHeight = 16;           ///< The world height of a normalised height of 1.
    int MapResolutionFactor = 4;  ///< Height samples per world unit.
    int SegmentSide = KeshServer::kSegmentSize;
    float LandHeightPerc = 0.1f;
    int FallOffDistance = 16;  ///< The width of the shore, in samples.
    HeightMap Heights;         ///< The working copies; empty until the first map.
    AlphaMap AlphaMaps;
    std::shared_ptr<TerrainData> tData;
    KeshServer::CellGrid AvailabilityGrid;
    Ref<NavigationSurface> NavMesh;  ///< Found at creation.

    /// A mountain has been raised: its world centre at height 0, and its radius.
    Event<Vector3, float> OnMountain;
    /// A map has been taken in, availability grid and all: whether it brought new land.
    Event<bool> OnMapTaken;

    /// Of the flat land, in world units.
    float LandHeight() const { return LandHeightPerc * static_cast<float>(MapHeight); }

    /// Adds the new segments and landforms of the state hub's latest map diff.
    void GenerateTerrainFromData(const KeshServer::DataUpdate& dataUpdate, bool firstTime) override;

    void AddToAvailabilityGrid(const KeshServer::Building& building, Vector2Int position);
    void RemoveFromAvailabilityGrid(const KeshServer::Building& building, Vector2Int position);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void GenerateTerrain();
    void ApplyHeights() const;
    TerrainShaper Shaper();
    /// Whether there was any among `placements`.
    bool PlaceLandforms(const KeshServer::List<KeshServer::MapPlacement>& placements);
    StepRoutine UpdateNavMesh();
    void ResetTerrain();
};

}  // namespace tavo
