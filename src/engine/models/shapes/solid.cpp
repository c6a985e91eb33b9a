/*
 * Keeps a solid as a list of polygons whose corner order tells which side is out, and turns them
 * over where that order would be wrong.
 */
#include "engine/models/shapes/solid.h"

#include <algorithm>
#include <utility>

namespace tavo {
namespace {

void TurnOver(Face& face) {
    std::ranges::reverse(face.Corners);
    std::ranges::reverse(face.Shades);
}

}  // namespace

// A face starts as a patch of its own, numbered by its index. The reference holds only until the
// next Add, which may move the faces.
Face& Solid::Add(std::vector<Vector3> corners) {
    return Faces.emplace_back(Face{.Corners = std::move(corners), .Patch = static_cast<int>(Faces.size())});
}

Face& Solid::AddFacing(Vector3 outward, std::vector<Vector3> corners, std::vector<float> shades) {
    Face& face = Add(std::move(corners));
    face.Shades = std::move(shades);
    if (glm::dot(AreaVector(face.Corners), outward) < 0) TurnOver(face);
    return face;
}

void Solid::Transform(const Matrix4& matrix) {
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : Faces) {
        for (Vector3& corner : face.Corners) corner = matrix * Vector4(corner, 1);
        // Mirroring reverses the winding, so the corners are put back in outward order.
        if (mirrors) TurnOver(face);
    }
}

Bounds Solid::Extent() const {
    Bounds extent;
    for (const Face& face : Faces) {
        for (const Vector3 corner : face.Corners) extent.Include(corner);
    }
    return extent;
}

// The length is twice the area. Concave outlines come out right too, as their excess triangles
// count negatively; fewer than three corners give zero.
Vector3 AreaVector(std::span<const Vector3> corners) {
    Vector3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

}  // namespace tavo
