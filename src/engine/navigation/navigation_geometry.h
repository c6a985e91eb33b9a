#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace tavo {

/// The walkers that a surface is built for, and how finely. Lengths are in world units.
struct NavigationSettings {
    float AgentRadius = 0.25f;  ///< Kept clear of edges and blocked boxes.
    float AgentHeight = 1;
    float MaxClimb = 0.3f;
    float MaxSlope = 35;  ///< Degrees.
    float CellSize = 0.25f;
    int TileCells = 64;  ///< The side of a tile, which is rebuilt as a whole.

    float TileSize() const { return CellSize * static_cast<float>(TileCells); }
};

/// An upright box that nobody can walk through.
struct BlockedBox {
    Vector3 Centre{0};
    Vector3 Size{1};
    float Yaw = 0;

    bool operator==(const BlockedBox&) const = default;
};

/// What a surface is built from, in world space.
struct NavigationGeometry {
    using Triangle = std::array<Vector3, 3>;

    std::vector<Triangle> Triangles;  ///< The ground, of either winding.
    std::vector<BlockedBox> Boxes;

    /// The corners go round the quad.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    void AddRectangle(Vector3 centre, Vector2 size);
    void AddDisc(Vector3 centre, float radius);
};

}  // namespace tavo
