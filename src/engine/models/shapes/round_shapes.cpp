/*
 * Makes lathed bodies, balls, blobs and tubes. Lathe and Tube lay out rings of points, and Loft
 * joins neighbouring rings with quads and closes the ends; Ball is a half circle put through
 * Lathe. Blob instead subdivides an icosahedron. Loft does not check which way its faces point, so
 * the order of the rings decides which side is out.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/models/shapes/shapes.h"

namespace tavo::Shapes {
namespace {

using Ring = std::vector<Vector3>;

constexpr float kFullTurn = 360;

/// A closed ring ends with its first point.
Ring RingAround(Vector3 centre, Quaternion turn, float radius, int sides, float arc) {
    const float step = std::min(arc, kFullTurn) / static_cast<float>(sides);
    // A full turn starts half a step back, so four sides have their corners at -45, 45, 135 and
    // 225 degrees. A partial arc is centred on +z.
    const float start = arc < kFullTurn ? -arc / 2 : -step / 2;
    Ring ring;
    for (int side = 0; side <= sides; ++side) {
        // The modulo makes the last point of a closed ring exactly equal to the first, so rounding
        // cannot open the seam.
        const float angle = glm::radians(start + step * static_cast<float>(arc < kFullTurn ? side : side % sides));
        ring.push_back(centre + turn * Vector3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return ring;
}

// The rings need equal numbers of points, and there must be at least one ring if an end is to be
// closed.
Solid Loft(const std::vector<Ring>& rings, const OpenSides& open) {
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& low = rings[level - 1];
        const Ring& high = rings[level];
        for (size_t i = 1; i < low.size(); ++i) solid.Add({low[i - 1], low[i], high[i], high[i - 1]});
    }
    // Rings run counter-clockwise seen from above, so the bottom one is reversed to face down.
    if (!open.Bottom()) solid.Add({rings.front().rbegin(), rings.front().rend()});
    if (!open.Top()) solid.Add(rings.back());
    return solid;
}

/// The shortest rotation from one unit vector to another.
Quaternion Swing(Vector3 from, Vector3 to) {
    const float alike = 1 + glm::dot(from, to);
    // Opposite vectors would give a zero quaternion, which cannot be normalized; a half turn about
    // z stands in and takes up to down.
    return alike < 1e-5f ? FromEuler({0, 0, 180}) : glm::normalize(Quaternion(alike, glm::cross(from, to)));
}

// The corners lie on the unit sphere, and the midpoints are pushed out to it. Each level makes
// four triangles of one, so Blob's 20 become 320 at 2 divisions. A negative count would never
// reach the end of the recursion.
void AddDivided(Solid& solid, Vector3 a, Vector3 b, Vector3 c, int divisions) {
    if (divisions == 0) {
        solid.AddFacing(a + b + c, {a, b, c});
        return;
    }
    const Vector3 ab = Normalized(a + b);
    const Vector3 bc = Normalized(b + c);
    const Vector3 ca = Normalized(c + a);
    AddDivided(solid, a, ab, ca, divisions - 1);
    AddDivided(solid, b, bc, ab, divisions - 1);
    AddDivided(solid, c, ca, bc, divisions - 1);
    AddDivided(solid, ab, bc, ca, divisions - 1);
}

}  // namespace

Solid Lathe(std::span<const Vector2> profile, int sides, float arc, const OpenSides& open) {
    std::vector<Ring> rings;
    for (const Vector2 point : profile) rings.push_back(RingAround(kUp * point.y, kNoRotation, point.x, sides, arc));
    return Loft(rings, open);
}

Solid Ball(int sides, int rings, float arc) {
    std::vector<Vector2> profile{{0, -1}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, sides, arc, {});
}

Solid Blob(int divisions) {
    constexpr int kAround = 5;
    // Rings at this height with twice it as radius lie on the unit sphere: 0.2 + 0.8 = 1.
    const float height = 1 / std::sqrt(5.0f);
    const Ring high = RingAround(kUp * height, kNoRotation, 2 * height, kAround, kFullTurn);
    const Ring low =
        RingAround(-kUp * height, FromEuler({0, kFullTurn / kAround / 2, 0}), 2 * height, kAround, kFullTurn);
    Solid solid;
    for (int i = 0; i < kAround; ++i) {
        AddDivided(solid, kUp, high[i], high[i + 1], divisions);
        AddDivided(solid, high[i], low[i], high[i + 1], divisions);
        AddDivided(solid, low[i], low[i + 1], high[i + 1], divisions);
        AddDivided(solid, -kUp, low[i], low[i + 1], divisions);
    }
    return solid;
}

Solid Tube(std::span<const Vector4> path, int sides, const OpenSides& open) {
    std::vector<Ring> rings;
    Quaternion turn = kNoRotation;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 here(path[i]);
        // Adds the directions into and out of the point, so a ring at a bend stands halfway
        // between them. At either end the clamped index makes one of the differences zero.
        const Vector3 course = Normalized(here - Vector3(path[std::max<size_t>(i, 1) - 1])) +
                               Normalized(Vector3(path[std::min(i + 1, path.size() - 1)]) - here);
        // Turning on from the previous ring, instead of starting afresh, keeps the tube from
        // twisting between rings.
        turn = Swing(turn * kUp, Normalized(course)) * turn;
        rings.push_back(RingAround(here, turn, path[i].w, sides, kFullTurn));
    }
    return Loft(rings, open);
}

}  // namespace tavo::Shapes
