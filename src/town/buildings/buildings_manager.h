#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/instanced_manager.h"
#include "core/grid/cell_grid.h"
#include "core/hub/hub_links.h"
#include "engine/render/material.h"
#include "protocol/records/placements.h"
#include "town/buildings/spawned_data.h"
#include "town/buildings/tile_holder.h"
#include "town/buildings/town_links.h"
#include "town/catalogues/town_catalogues.h"

namespace tavo {

/// Keeps the buildings, quest objects and trees of the town in step with the server's map, and starts placements.
class BuildingsManager : public InstancedManager<BuildingsManager>, public PlacementBuilder {
public:
    using SpawnedBuildingData = tavo::SpawnedBuildingData;
    using SpawnedTreeData = tavo::SpawnedTreeData;
    using SpawnedQuestPlacementData = tavo::SpawnedQuestPlacementData;
    using TileHolder = tavo::TileHolder;
    using TileColor = tavo::TileColor;
    using Placements = KeshServer::List<KeshServer::MapPlacement>;
    using BuildingList = KeshServer::List<KeshServer::Building>;

    BuildingsDataHolder BuildingsDataHolderSO;
    TreesDataHolder TreesDataHolderSO;
    QuestPlacementsDataHolder QuestPlacementsDataHolderSO;
    InstancedRoofPropData RoofPropDataSO;
    float BuildingsYPos = 1.62f;
    int MaxTreesPerSegment = 20;              ///< Taken from the settings by every tree pass.
    std::vector<MaterialPtr> MaterialsToFix;  ///< Made transparent at the end of every pass.
    ObjectTemplate GreenTilePrefab;
    ObjectTemplate RedTilePrefab;
    ObjectTemplate BlueTilePrefab;
    int MapSide = KeshServer::kMapSize;

    std::vector<SpawnedBuildingData> SpawnedBuildings;  ///< In spawn order, like the next two.
    std::vector<SpawnedTreeData> SpawnedTrees;
    std::vector<SpawnedQuestPlacementData> SpawnedQuestPlacements;
    std::map<std::pair<int, int>, std::shared_ptr<const TileHolder>> TilesDict;
    Ref<SceneObject> BuildingsParent;  ///< Found or made at creation, like PropsParent.
    Ref<SceneObject> PropsParent;

    Ref<WorldInterface> Interface;
    Ref<DaylightSetUp> DayNight;
    Ref<TownsfolkHomes> People;

    /// The Interface of the manager, while there are both.
    static WorldInterface* ConnectedInterface() { return Existing() ? Existing()->Interface.Get() : nullptr; }

    /// Refreshes and removes at once and spawns from the next frame on. While a pass runs, the newest call waits.
    void UpdateBuildings(const Placements& placements, const BuildingList& availableBuildings,
                         std::function<void()> callBack) override;
    bool IsUpdating() const { return pass_.IsRunning(); }

    /// Starts the preview of a new building where the main camera looks.
    void OnBuildingClicked(int buildingId, int buildingLevel);

    /// Regrows the trees of the state hub's map, one in each frame.
    StepRoutine UpdateTrees();

    /// `size` runs along world x and z.
    std::shared_ptr<const TileHolder> GetTiles(Vector2Int size);

    void OnCreate() override;

private:
    struct Pass {
        Placements Map;
        BuildingList Catalogue;
        std::function<void()> Completion;
    };

    StepRoutine RunPasses();
    StepRoutine UpdateBuildingsCor(Pass pass);
    void RefreshBuildings(const BuildingList& onMap);
    /// Leaves in `onMap` those that do not stand yet.
    void CheckForRemovedBuildings(BuildingList& onMap);
    StepRoutine SpawnBuildings(BuildingList missing, BuildingList catalogue);
    void SpawnBuilding(const KeshServer::Building& placed, const BuildingList& catalogue);
    StepRoutine InitBillboards();
    void FixMaterial() const;

    StepRoutine UpdateQuestPlacements(KeshServer::List<KeshServer::QuestPlacement> onMap);
    void CheckForRemovedQuestPlacements(KeshServer::List<KeshServer::QuestPlacement>& onMap);
    void SpawnQuestPlacement(const KeshServer::QuestPlacement& placement);

    void PlantTree(const KeshServer::Tree& tree);

    std::shared_ptr<const TileHolder> CreateTileHolder(Vector2Int size) const;
    /// The middle of what has its root at `cell` and measures `size` along world x and z.
    Vector3 WorldPlacement(Vector2Int cell, Vector2Int size) const;

    RoutineHandle pass_;
    std::optional<Pass> nextPass_;
};

}  // namespace tavo
