/*
 * Pulls a polygon into a solid along z, centred on z = 0, with bevelled rims. Extrusion makes four
 * copies of the outline from back to front, AddBand joins neighbouring copies and AddCap fills the
 * ends with triangles. They rely on counter-clockwise order seen from +z, which Extrusion
 * establishes first.
 */
#include <algorithm>

#include "engine/models/shapes/shapes.h"

namespace tavo::Shapes {
namespace {

using Outline = std::vector<Vector3>;

float TurnOf(Vector3 a, Vector3 b, Vector3 c) {
    return glm::cross(b - a, c - a).z;
}

/// `outline` faces +z.
Outline Inset(const std::vector<Vector2>& outline, float distance, float z) {
    constexpr float kSharpestMitre = 0.3f;
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vector3 here(outline[i], z);
        const Vector3 before = glm::cross(kForward, Normalized(here - Vector3(outline[(i + count - 1) % count], z)));
        const Vector3 after = glm::cross(kForward, Normalized(Vector3(outline[(i + 1) % count], z) - here));
        // Shifts both edges at the corner inwards by `distance`: for 0.1, corner (0, 0) of a
        // square goes to (0.1, 0.1). The floor under the divisor limits how far a sharp corner
        // moves and prevents a division by zero where the outline doubles back.
        inset.push_back(here + (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

/// Cuts off one corner after the other.
void AddCap(Solid& solid, Outline rest, Vector3 outward) {
    // One patch for all the triangles gives the cap a single tone.
    const int patch = static_cast<int>(solid.Faces.size());
    for (size_t at = 0, failures = 0; rest.size() >= 3; at %= rest.size()) {
        const Vector3 a = rest[(at + rest.size() - 1) % rest.size()];
        const Vector3 b = rest[at];
        const Vector3 c = rest[(at + 1) % rest.size()];
        const auto inside = [&](Vector3 p) {
            return p != a && p != b && p != c && TurnOf(a, b, p) >= 0 && TurnOf(b, c, p) >= 0 && TurnOf(c, a, p) >= 0;
        };
        // A corner can go if it is convex and no other point lies in its triangle. After a full
        // round without such a corner one is cut anyway, so the loop also ends on degenerate
        // outlines.
        const bool free = TurnOf(a, b, c) > 0 && std::ranges::none_of(rest, inside);
        if (free || ++failures > rest.size()) {
            solid.AddFacing(outward, {a, b, c}).Patch = patch;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
            failures = 0;
        } else {
            ++at;
        }
    }
}

void AddBand(Solid& solid, const Outline& back, const Outline& front, bool isEdge) {
    for (size_t i = 0; i < back.size(); ++i) {
        const size_t next = (i + 1) % back.size();
        solid.Add({back[i], back[next], front[next], front[i]}).IsEdge = isEdge;
    }
}

}  // namespace

Solid Extrusion(std::vector<Vector2> outline, float depth, float bevel, const OpenSides& open) {
    if (AreaVector(Inset(outline, 0, 0)).z < 0) std::ranges::reverse(outline);
    const float half = depth / 2;
    const float backBevel = open.Back() ? 0 : bevel;
    const Outline back = Inset(outline, backBevel, -half);
    // Both rims stop at z = 0, so a bevel deeper than half the depth cannot make them cross.
    const Outline backRim = Inset(outline, 0, std::min(backBevel - half, 0.0f));
    const Outline frontRim = Inset(outline, 0, std::max(half - bevel, 0.0f));
    const Outline front = Inset(outline, bevel, half);

    Solid solid;
    if (!open.Front()) AddCap(solid, front, kForward);
    // At depth 0 this cap would lie in the same plane as the front one.
    if (!open.Back() && depth > 0) AddCap(solid, back, -kForward);
    AddBand(solid, back, backRim, true);
    AddBand(solid, backRim, frontRim, false);
    AddBand(solid, frontRim, front, true);
    return solid;
}

}  // namespace tavo::Shapes
