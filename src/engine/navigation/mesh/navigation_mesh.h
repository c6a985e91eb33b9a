#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/mesh/tile_builder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tavo {

/// A point on a navigation mesh, with the polygon that it lies in.
struct MeshPoint {
    uint32_t Polygon = 0;
    Vector3 Position{0};
};

/// The walkable polygons of a NavigationSurface, which owns it. Main thread only.
class NavigationMesh {
public:
    explicit NavigationMesh(float tileSize);
    ~NavigationMesh();

    void Apply(TileChanges changes);
    const TileDigests& Digests() const { return digests_; }
    /// Rises whenever polygons come or go.
    int Revision() const { return revision_; }

    std::optional<MeshPoint> Nearest(Vector3 point, float maxDistance) const;

    dtNavMeshQuery* Query() const { return query_.get(); }
    const dtQueryFilter* Filter() const { return filter_.get(); }

private:
    std::map<TilePlace, std::vector<uint8_t>> tiles_;  ///< The memory that mesh_ works in.
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    TileDigests digests_;
    int revision_ = 0;
};

}  // namespace tavo
