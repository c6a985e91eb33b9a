#pragma once

#include <memory>

#include "engine/navigation/mesh/navigation_mesh.h"
#include "engine/navigation/path_state.h"

class dtPathCorridor;

namespace tavo {

/// A walker's place on a navigation mesh, and the polygons between it and its goal. The mesh must outlive it.
class MeshPath {
public:
    MeshPath(const NavigationMesh& mesh, MeshPoint start);
    ~MeshPath();

    Vector3 Position() const;
    Vector3 Goal() const;
    /// Whether a rebuild has left all of its polygons in place.
    bool IsIntact();

    PathState Plan(Vector3 destination);
    /// Forgets the goal.
    void Clear();

    /// The point to head for in a straight line.
    Vector3 NextCorner();
    /// The length of the way that is left, or `limit` when it is longer.
    float Length(float limit) const;
    /// Slides along the mesh's edges where they are in the way.
    void MoveTowards(Vector3 position);

private:
    const NavigationMesh& mesh_;
    std::unique_ptr<dtPathCorridor> corridor_;
    int revision_;
};

}  // namespace tavo
