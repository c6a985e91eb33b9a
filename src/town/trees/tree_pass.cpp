// BuildingsManager: the pass that grows the trees.
#include <algorithm>

#include "core/grid/availability.h"
#include "core/hub/static_manager.h"
#include "core/settings/settings_manager.h"
#include "town/buildings/buildings_manager.h"
#include "town/buildings/footprint.h"
#include "town/terrain/terrain_mod.h"
#include "town/trees/tree_layout.h"

namespace tavo {
namespace {

constexpr float kTreeHeight = 1.62f;

// Gives no trees until the hub, its map and the terrain exist, in which case the pass fells
// whatever stands. Without a signed-in user the seed is 0.
std::vector<KeshServer::Tree> TreesOfTown(int triesPerSegment) {
    const StaticManager* hub = StaticManager::Existing();
    const TerrainMod* terrain = TerrainMod::Existing();
    if (!hub || !hub->Map || !terrain) return {};
    const auto& user = hub->SignIn.TavoAuthUser;
    return DrawTrees(user ? TreeSeedOf(user->UserId()) : 0, hub->Map->MapSegments, triesPerSegment,
                     terrain->AvailabilityGrid);
}

bool IsFreeLand(Vector2Int cell) {
    const TerrainMod* terrain = TerrainMod::Existing();
    return terrain && KeshServer::Utilities::CanBePlacedSingle(cell, terrain->AvailabilityGrid);
}

// Compares cells alone, so a standing tree stays even if another kind is now wanted there. The
// cells are sorted because the binary search below relies on it.
void FellAllBut(const std::vector<KeshServer::Tree>& wanted, std::vector<SpawnedTreeData>& standing) {
    std::vector<std::pair<int, int>> cells;
    cells.reserve(wanted.size());
    for (const KeshServer::Tree& tree : wanted) cells.emplace_back(tree.Position.x, tree.Position.y);
    std::ranges::sort(cells);

    std::erase_if(standing, [&cells](const SpawnedTreeData& tree) {
        if (std::ranges::binary_search(cells, std::pair(tree.KeshPosition.x, tree.KeshPosition.y))) return false;
        // The object may already be gone; its entry is dropped all the same.
        if (tree.SpawnedObject) tree.SpawnedObject->Destroy();
        return true;
    });
}

}  // namespace

// Fells the unwanted trees at once, then handles one wanted tree a frame to spread the cost of
// planting. The list is drawn once, so a map that arrives meanwhile does not alter this pass.
StepRoutine BuildingsManager::UpdateTrees() {
    const Ref self(this);  // The settings run this routine too, on a component of their own.
    // Without settings the previous MaxTreesPerSegment stays in force.
    if (const SettingsManager* settings = SettingsManager::Existing()) MaxTreesPerSegment = settings->MaxTrees;
    const std::vector<KeshServer::Tree> trees = TreesOfTown(MaxTreesPerSegment);
    FellAllBut(trees, SpawnedTrees);
    for (const KeshServer::Tree& tree : trees) {
        co_await NextFrame();
        // The component may have been destroyed during the wait, so this check comes before its
        // members are used again.
        if (!self) co_return;
        // Something may have been built there since the pass began.
        if (IsFreeLand(tree.Position)) PlantTree(tree);
    }
}

void BuildingsManager::PlantTree(const KeshServer::Tree& tree) {
    // Covers trees kept from an earlier pass as well as two draws on one cell, of which the first
    // planted wins.
    if (std::ranges::find(SpawnedTrees, tree.Position, &SpawnedTreeData::KeshPosition) != SpawnedTrees.end()) return;
    const ObjectTemplate look = TreesDataHolderSO.GetTreeById(tree.TreeId);
    if (!look) {
        Log::Warning("Skipped tree {}: not in the catalogue", tree.TreeId);
        return;
    }
    Vector3 position = WorldPlacement(tree.Position, Vector2Int(0));
    position.y = kTreeHeight;
    SpawnedTrees.push_back(
        {tree.Position, look.Instantiate(position, RotationOf(tree.Orientation), PropsParent.Get())});
}

}  // namespace tavo
