/*
 * Sets up the manager's two holder objects, turns a click on a building into a preview in the
 * design state, and lends out tile sets by footprint. The preview stands where a ray from the main
 * camera hits, at the fixed height BuildingsYPos. Tile sets are built on first request and then
 * shared through TilesDict, so callers with equal sizes show and hide the same tiles.
 */
#include "town/buildings/buildings_manager.h"

#include "base/scene_helpers.h"
#include "core/hub/static_manager.h"
#include "engine/input/selectable.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

constexpr float kPreviewReach = 1000;

SceneObject& FindOrAddHolder(SceneObject& owner, const std::string& name) {
    SceneObject* holder = KeshServer::Utilities::GetChildByName(owner, name);
    return holder ? *holder : owner.AddChild(name);
}

}  // namespace

void BuildingsManager::OnCreate() {
    InstancedManager::OnCreate();
    BuildingsParent = FindOrAddHolder(Object(), "BuildingsHolder");
    PropsParent = FindOrAddHolder(Object(), "PropsHolder");
}

void BuildingsManager::OnBuildingClicked(int buildingId, int buildingLevel) {
    Log::Info("OnBuildingClicked: {}", buildingId);
    const Camera* camera = Camera::Main();
    const StaticManager* hub = StaticManager::Existing();
    if (!camera || !hub) return;
    const auto hit = Physics::Raycast({camera->Object().Position(), camera->Object().Forward()}, kPreviewReach);
    if (!hit) return;

    const ObjectTemplate look = BuildingsDataHolderSO.GetBuildingById(buildingId, buildingLevel);
    const auto record = KeshServer::FindBy(hub->AvailableBuildings, &KeshServer::Building::BuildingId, buildingId);
    // Both lookups must succeed before anything is instantiated, so a miss leaves the scene and
    // the selection as they were.
    if (!look || !record) {
        Log::Warning("Building {} of level {} is not in the catalogues", buildingId, buildingLevel);
        return;
    }

    SceneObject& preview =
        look.Instantiate({hit->Point.x, BuildingsYPos, hit->Point.z}, kNoRotation, BuildingsParent.Get());
    if (auto* behaviour = preview.Get<BuildingsBehaviour>()) {
        behaviour->BuildingData = {buildingId, Vector2Int(0), preview, record, behaviour};
        behaviour->State = BuildingState::Design;
    }
    Selectable::DeselectAll();
    if (auto* foundation = preview.GetInChildren<UnderHouseBehaviour>()) foundation->StandAlone();
    if (auto* selectable = preview.Get<Selectable>()) selectable->Select();
}

std::shared_ptr<const TileHolder> BuildingsManager::GetTiles(Vector2Int size) {
    // A first request inserts a null entry, which is then filled through the reference. Sizes (2,
    // 3) and (3, 2) have separate entries.
    std::shared_ptr<const TileHolder>& holder = TilesDict[{size.x, size.y}];
    if (!holder) holder = CreateTileHolder(size);
    return holder;
}

std::shared_ptr<const TileHolder> BuildingsManager::CreateTileHolder(Vector2Int size) const {
    const Vector3 scale = Object().LocalScale();
    auto holder = std::make_shared<TileHolder>(
        size, TileHolder::Templates{GreenTilePrefab, RedTilePrefab, BlueTilePrefab}, 1.0f / Vector2(scale.x, scale.z));
    // The active scene may be the arena's, which is unloaded again.
    holder->ParentObject->MoveToScene(Object().GetScene());
    return holder;
}

Vector3 BuildingsManager::WorldPlacement(Vector2Int cell, Vector2Int size) const {
    const int half = MapSide / 2;
    // The axes swap: cell.y runs along world x and cell.x along z. With a MapSide of 100, cell
    // (-10, 4) and size (2, 3) give x = 4 + 50 + 1 = 55 and z = -10 + 50 + 1.5 = 41.5.
    const Vector2 centre = Vector2(cell.y, cell.x) + static_cast<float>(half) + Vector2(size) * 0.5f;
    return {centre.x, BuildingsYPos, centre.y};
}

}  // namespace tavo
