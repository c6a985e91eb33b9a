/*
 * Builds a box that stands on y = 0 and may be bevelled, tapered or open on some sides. Box visits
 * the six sides, and AddBoxSide gives each its rectangle plus the bevel strips and corner
 * triangles assigned to it, so that none is built twice.
 */
#include <algorithm>

#include "engine/models/shapes/shapes.h"

namespace tavo::Shapes {
namespace {

/// A bevelled box has three points at each corner, one on each side that meets there. Corners are given as signs.
struct BevelledBox {
    Vector3 Size;
    float Bevel;
    Vector2 Taper;
    const OpenSides& Sides;

    bool IsOpen(Vector3 corner, int axis) const { return Sides.Open[axis][corner[axis] > 0]; }

    // Starts at the sharp corner and draws it in by the bevel along the two axes other than
    // `side`, but not towards an open side, so the walls reach its rim. With size 2, bevel 0.1 and
    // corner (1, 1, 1), side 0 gives (1, 1.9, 0.9) before the taper.
    Vector3 Point(Vector3 corner, int side) const {
        Vector3 point = corner * Size / 2.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != side && !IsOpen(corner, axis)) point[axis] -= corner[axis] * Bevel;
        }
        point.y += Size.y / 2;
        const Vector2 scale = Lerp(Vector2(1), Taper, InverseLerp(0, Size.y, point.y));
        return point * Vector3(scale.x, 1, scale.y);
    }
};

Vector3 UnitAlong(int axis) {
    return glm::mat3(1)[axis % 3];
}

void AddBoxSide(Solid& solid, const BevelledBox& box, int axis, float sign) {
    const Vector3 out = UnitAlong(axis) * sign;
    const Vector3 u = UnitAlong(axis + 1);
    const Vector3 v = UnitAlong(axis + 2);
    if (box.IsOpen(out, axis)) return;
    solid.AddFacing(out, {box.Point(out - u - v, axis), box.Point(out - u + v, axis), box.Point(out + u + v, axis),
                          box.Point(out + u - v, axis)});
    if (box.Bevel <= 0) return;

    // Takes only the edges shared with the next axis: two for each of six sides make all twelve.
    const int next = (axis + 1) % 3;
    for (const Vector3 edge : {out - u, out + u}) {
        if (box.IsOpen(edge, next)) continue;
        solid
            .AddFacing(edge, {box.Point(edge - v, axis), box.Point(edge + v, axis), box.Point(edge + v, next),
                              box.Point(edge - v, next)})
            .IsEdge = true;
        for (const Vector3 corner : {edge - v, edge + v}) {
            // The two x sides alone add the eight corners.
            if (axis != 0 || box.IsOpen(corner, 2)) continue;
            solid.AddFacing(corner, {box.Point(corner, 0), box.Point(corner, 1), box.Point(corner, 2)}).IsEdge = true;
        }
    }
}

}  // namespace

Solid Box(Vector3 size, float bevel, Vector2 taper, const OpenSides& open) {
    // A bevel beyond half the shortest side would make opposite points cross.
    const BevelledBox box{size, std::min({bevel, size.x / 2, size.y / 2, size.z / 2}), taper, open};
    Solid solid;
    for (int axis = 0; axis < 3; ++axis) {
        AddBoxSide(solid, box, axis, -1);
        AddBoxSide(solid, box, axis, 1);
    }
    return solid;
}

}  // namespace tavo::Shapes
