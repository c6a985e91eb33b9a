/*
 * Turns simple ground shapes into the triangles that a surface is built from, appending them to
 * what is already there.
 */
#include "engine/navigation/navigation_geometry.h"

namespace tavo {

void NavigationGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Triangles.push_back({a, b, c});
    Triangles.push_back({a, c, d});
}

void NavigationGeometry::AddRectangle(Vector3 centre, Vector2 size) {
    const Vector3 right = kRight * (size.x / 2);
    const Vector3 ahead = kForward * (size.y / 2);
    AddQuad(centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead);
}

void NavigationGeometry::AddDisc(Vector3 centre, float radius) {
    constexpr int kSides = 32;
    const auto rim = [&](int side) {
        return centre + FromEuler({0, 360.0f * static_cast<float>(side) / kSides, 0}) * kForward * radius;
    };
    // Each side spans 11.25 degrees. The remainder makes the last one, side 31, run from 348.75
    // degrees back to rim(0), which closes the disc.
    for (int side = 0; side < kSides; ++side) Triangles.push_back({centre, rim(side), rim((side + 1) % kSides)});
}

}  // namespace tavo
