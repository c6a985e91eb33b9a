#pragma once

#include <cstdint>
#include <span>

#include "engine/models/shapes/solid.h"

// The shapes of model recipes; docs/models.md says how each stands.
namespace tavo::Shapes {

Solid Box(Vector3 size, float bevel, Vector2 taper, const OpenSides& open);

/// `outline` is a simple polygon in either order.
Solid Extrusion(std::vector<Vector2> outline, float depth, float bevel, const OpenSides& open);

/// `profile` holds (radius, y). A flat side faces +z.
Solid Lathe(std::span<const Vector2> profile, int sides, float arc, const OpenSides& open);

/// Both have radius 1.
Solid Ball(int sides, int rings, float arc);
Solid Blob(int divisions);

/// `path` holds (x, y, z, radius).
Solid Tube(std::span<const Vector4> path, int sides, const OpenSides& open);

enum class RoofKind { Gable, Hip, Cone, Shed };

struct RoofPlan {
    RoofKind Kind = RoofKind::Gable;
    Vector3 Size{1};
    float Overhang = 0;
    float Thickness = 0;
    float Curve = 0;
    int Rows = 1;
    int Tiles = 1;
    bool IsTiled = true;
    uint64_t Seed = 0;
};

Solid Roof(const RoofPlan& plan);

}  // namespace tavo::Shapes
