#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tavo {

/// A convex polygon, clockwise as seen from outside.
struct Face {
    std::vector<Vector3> Corners;
    std::vector<float> Shades;  ///< Multiplies the colour, for each corner; or none.
    bool IsEdge = false;        ///< A bevel, which wear lightens.
    int Patch = 0;              ///< Faces of one patch vary in colour together.
};

/// The bare geometry of one shape of a recipe.
struct Solid {
    std::vector<Face> Faces;

    /// Adds a face that is a patch of its own.
    Face& Add(std::vector<Vector3> corners);
    /// The same from corners in either order.
    Face& AddFacing(Vector3 outward, std::vector<Vector3> corners, std::vector<float> shades = {});

    /// Keeps the outside out when `matrix` mirrors.
    void Transform(const Matrix4& matrix);
    Bounds Extent() const;
};

/// Twice the polygon's area, along its normal.
Vector3 AreaVector(std::span<const Vector3> corners);

/// The sides that a shape leaves open, indexed by axis and then by 0 for the low and 1 for the high end.
struct OpenSides {
    bool Open[3][2] = {};

    bool Bottom() const { return Open[1][0]; }
    bool Top() const { return Open[1][1]; }
    bool Back() const { return Open[2][0]; }
    bool Front() const { return Open[2][1]; }
};

}  // namespace tavo
