/*
 * Holds the Detour mesh and swaps tiles in it as TileChanges arrive. Apply replaces the tiles'
 * memory, raises the revision by which paths notice the change, and stores the digests that the
 * next build compares with. Nearest puts a free point onto the mesh.
 */
#include "engine/navigation/mesh/navigation_mesh.h"

#include <algorithm>
#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace tavo {
namespace {

// Between them these take the 22 bits that a polygon reference has for them.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 2048;
constexpr int kMaxSearchNodes = 4096;
constexpr float kFirstSearchReach = 1;

}  // namespace

NavigationMesh::NavigationMesh(float tileSize)
    : mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()),
      filter_(std::make_unique<dtQueryFilter>()) {
    const dtNavMeshParams params{
        .tileWidth = tileSize, .tileHeight = tileSize, .maxTiles = kMaxTiles, .maxPolys = kMaxPolygonsPerTile};
    mesh_->init(&params);
    query_->init(mesh_.get(), kMaxSearchNodes);
}

// Members go in reverse order of declaration, so mesh_ is gone before the tile memory that it
// points into.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::Apply(TileChanges changes) {
    for (auto& [place, built] : changes.Tiles) {
        // The old tile has to leave the mesh before the next line frees its bytes. Where there was
        // none, the reference is 0 and nothing is removed.
        mesh_->removeTile(mesh_->getTileRefAt(place.first, place.second, 0), nullptr, nullptr);
        std::vector<uint8_t>& data = tiles_[place] = std::move(built);
        if (data.empty()) continue;
        // Without the flag that hands over ownership, Detour works in these bytes in place, so
        // they must stay in tiles_ for as long as the tile is in the mesh.
        if (dtStatusFailed(mesh_->addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) {
            Log::Warning("The navigation mesh has no room for the tile ({}, {})", place.first, place.second);
        }
    }
    if (!changes.Tiles.empty()) ++revision_;
    digests_ = std::move(changes.Digests);
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vector3 point, float maxDistance) const {
    // The search widens step by step, as its cost grows with the area and most points are close to the mesh.
    for (float reach = std::min(kFirstSearchReach, maxDistance);; reach = std::min(reach * 4, maxDistance)) {
        MeshPoint found;
        query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(Vector3(reach)), filter_.get(), &found.Polygon,
                                glm::value_ptr(found.Position));
        // Detour searches a box, whose corners lie further out than `reach`. A hit there is
        // refused, as something nearer may lie just outside the box. With a limit of 32 the
        // reaches are 1, 4, 16 and 32.
        if (found.Polygon != 0 && glm::distance(point, found.Position) <= reach) return found;
        // Written as a negation so that a NaN limit ends the loop too.
        if (!(reach < maxDistance)) return std::nullopt;
    }
}

}  // namespace tavo
