/*
 * Turns the part of a terrain that has ever been shaped into quads for navigation, row by row,
 * joining neighbouring squares of equal height into strips. Ground that has never left 0 yields
 * nothing, whatever the two limits are.
 */
#include "engine/terrain/walkable_ground.h"

namespace tavo {
namespace {

/// Strips end at multiples of this, so that a change to the ground leaves those further away as they were.
constexpr int kLongestStrip = 16;

}  // namespace

NavigationGeometry WalkableGround(const TerrainData& terrain, float lowest, float highest) {
    NavigationGeometry ground;
    const SampleArea shaped = terrain.ShapedArea();
    if (shaped.IsEmpty()) return ground;
    // Samples become whole world units: at spacing 0.5, samples 3 to 9 give units 1 to 4.
    const Vector2Int first = Vector2(shaped.First) * terrain.Spacing();
    const Vector2Int last = Vector2(shaped.Last) * terrain.Spacing();

    const auto corner = [&](int x, int z) { return Vector3(x, terrain.HeightAt(Vector2(x, z)), z); };
    const auto edgeIsWalkable = [&](int x, int z) {
        const auto [low, high] = std::minmax({corner(x, z).y, corner(x, z + 1).y});
        return low >= lowest && high <= highest;
    };
    const auto edgesAreLevel = [&](int x, int other, int z) {
        return corner(x, z).y == corner(other, z).y && corner(x, z + 1).y == corner(other, z + 1).y;
    };

    for (int z = first.y; z < last.y; ++z) {
        for (int x = first.x, end = 0; x < last.x; x = end) {
            end = x + 1;
            if (!edgeIsWalkable(x, z) || !edgeIsWalkable(end, z)) continue;
            while (end % kLongestStrip != 0 && edgesAreLevel(x, end, z) && edgesAreLevel(x, end + 1, z)) ++end;
            // Both long sides are level along x, so one quad fits the ground exactly, and the
            // first edge's height check holds for the whole strip.
            ground.AddQuad(corner(x, z), corner(x, z + 1), corner(end, z + 1), corner(end, z));
        }
    }
    return ground;
}

}  // namespace tavo
