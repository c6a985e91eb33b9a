/*
 * Turns map diffs into heights, painted ground, an availability grid and a walkable surface. An
 * update edits the working copies Heights and AlphaMaps through a short-lived shaper, then hands
 * them to tData. New segments come first, then landforms, then the painting, which reads heights
 * back from tData. Listeners are told once the grid is in place, and the walkable surface is
 * rebuilt over later frames.
 */
#include "town/terrain/terrain_mod.h"

#include <chrono>

#include "core/grid/availability.h"
#include "core/grid/coordinates.h"
#include "core/hub/static_manager.h"
#include "engine/core/noise.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/walkable_ground.h"
#include "protocol/records/placements.h"
#include "town/terrain/terrain_shaper.h"

namespace tavo {
namespace {

constexpr float kShoreWaves = 100;  ///< Of noise, across the map.
/// How far below and above the flat land the townsfolk go, in world units.
constexpr float kWalkableBelow = 0.15f;
constexpr float kWalkableAbove = 0.3f;

}  // namespace

void TerrainMod::OnCreate() {
    InstancedManager::OnCreate();
    if (!NavMesh) NavMesh = FindComponent<NavigationSurface>();
}

void TerrainMod::OnDestroy() {
    ResetTerrain();
    InstancedManager::OnDestroy();
}

void TerrainMod::GenerateTerrainFromData(const KeshServer::DataUpdate& dataUpdate, bool firstTime) {
    StaticManager& hub = *StaticManager::Instance();
    hub.SetLoadingText("Generating Terrain...");
    const auto start = std::chrono::steady_clock::now();
    // Later maps skip this and add their diff to the working copies, which still hold the land
    // from before.
    if (firstTime || !tData) GenerateTerrain();

    const KeshServer::MapDataDiff& diff = hub.SavedDataState.DataDiff.MapDiff;
    const bool newLand = !diff.NewSegments.empty();
    // Segments have to come before landforms: a segment sets its square to the flat height and
    // would level a mountain, while a landform adds to whatever height it finds.
    for (const auto& segment : diff.NewSegments)
        Shaper().CreateSegment(segment->Position, SegmentSide, FallOffDistance);
    const bool newLandforms = PlaceLandforms(diff.NewPlacements);
    // Has to precede the painting, which samples tData and not Heights.
    if (newLand) ApplyHeights();
    // Painting the same ground again would give the same weights.
    if (newLand || newLandforms) {
        Shaper().PaintTerrainAtTrees(*tData);
        tData->SetAlphamaps(AlphaMaps);
    }
    // Made from the whole map, not the diff, so it replaces what AddToAvailabilityGrid and
    // RemoveFromAvailabilityGrid changed since the last one.
    AvailabilityGrid = KeshServer::Utilities::GenerateAvailabilityGrid(KeshServer::OrEmpty(dataUpdate.Map));
    OnMapTaken(newLand);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info("Generated Terrain in: {:.4f} s", elapsed.count());
    if (newLand) StartRoutine(UpdateNavMesh());
}

void TerrainMod::GenerateTerrain() {
    tData = AttachedTerrain->Data();
    // The extra sample closes the far edge: a side of 100 units at 4 samples each needs 401.
    // Resizing comes before the two reads below, so that the working copies get the new size.
    tData->Resize(Vector3(MapSide, MapHeight, MapSide), MapResolutionFactor * MapSide + 1);
    Heights = tData->Heights();
    AlphaMaps = tData->Alphamaps();
}

void TerrainMod::ApplyHeights() const {
    tData->SetHeights(Heights);
}

TerrainShaper TerrainMod::Shaper() {
    const auto noise = [offset = Vector2(offsetX, offsetY), side = static_cast<float>(Heights.Side())](int row,
                                                                                                       int column) {
        // With offsets of 0 and 401 samples a side, row 200 reads the noise at 200 / 401 * 100,
        // about 49.9.
        return PerlinNoise((offset + Vector2(row, column)) / side * kShoreWaves);
    };
    // The shaper refers to Heights and AlphaMaps but holds copies of the offsets and the side, so
    // make a new one after changing those.
    return {Heights, AlphaMaps, MapResolutionFactor, LandHeightPerc, noise};
}

// Placements that are neither mountain nor lake are passed over and do not count as placed.
bool TerrainMod::PlaceLandforms(const KeshServer::List<KeshServer::MapPlacement>& placements) {
    bool placed = false;
    for (const auto& placement : placements) {
        if (const auto mountain = KeshServer::As<KeshServer::Mountain>(placement)) {
            Shaper().PlacePerlinPoint(mountain->Position, mountain->Radius, false);
            OnMountain(KeshServer::Utilities::ServerToWorldPosition(mountain->Position),
                       static_cast<float>(mountain->Radius));
            placed = true;
        } else if (const auto lake = KeshServer::As<KeshServer::Lake>(placement)) {
            Shaper().PlacePerlinPoint(lake->Position, lake->Radius, true);
            placed = true;
        }
    }
    return placed;
}

void TerrainMod::AddToAvailabilityGrid(const KeshServer::Building& building, Vector2Int position) {
    KeshServer::Utilities::AddToAvailabilityGrid(AvailabilityGrid, building, position);
}

void TerrainMod::RemoveFromAvailabilityGrid(const KeshServer::Building& building, Vector2Int position) {
    KeshServer::Utilities::RemoveFromAvailabilityGrid(AvailabilityGrid, building, position);
}

StepRoutine TerrainMod::UpdateNavMesh() {
    co_await NextFrame();
    if (!NavMesh) co_return;
    // With the default heights the land lies at 0.1 * 16 = 1.6, so the ground from 1.45 to 1.9 is
    // walkable.
    NavMesh->BuildAsync(WalkableGround(*tData, LandHeight() - kWalkableBelow, LandHeight() + kWalkableAbove));
    // The condition holds its own Ref, so the wait also ends when the surface is destroyed during
    // the build.
    co_await WaitUntil([surface = NavMesh] { return !surface || !surface->IsBuilding(); });
    Log::Info("Update Done");
}

void TerrainMod::ResetTerrain() {
    // An empty AlphaMaps means that GenerateTerrain has not run, and tData may still be null.
    if (AlphaMaps.Side() == 0) return;
    Heights.Fill(0);
    AlphaMaps.Fill(kUnpaintedGround);
    Log::Info("Reseted alphamaps");
    tData->SetHeights(Heights);
    tData->SetAlphamaps(AlphaMaps);
}

}  // namespace tavo
