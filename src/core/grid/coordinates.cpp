/*
 * Converts between world positions and server cells or land segments. Server x follows world z and
 * server y follows world x, both shifted by kMapCentre; the two axis helpers undo each other and
 * must change together.
 */
#include "core/grid/coordinates.h"

#include <cmath>

#include "core/grid/cell_grid.h"
#include "engine/core/numbers.h"

namespace tavo::KeshServer::Utilities {
namespace {

Vector2 ToServerAxes(Vector3 world) {
    return Vector2(world.z, world.x) - float{kMapCentre};
}

Vector3 ToWorldAxes(Vector2 server) {
    return {server.y + kMapCentre, 0, server.x + kMapCentre};
}

}  // namespace

Vector2 WorldToServerPosition(Vector3 world) {
    // Rounding down keeps cells below zero apart from cell 0: world z 255.5 is -0.5 on the
    // server's axis and belongs to cell -1.
    return glm::floor(ToServerAxes(world));
}

Vector2Int WorldToServerPositionInt(Vector3 world) {
    const Vector2 cell = WorldToServerPosition(world);
    return {ToInt32(cell.x), ToInt32(cell.y)};
}

Vector3 ServerToWorldPosition(Vector2Int cell) {
    return ToWorldAxes(cell);
}

Vector2Int WorldToSegmentPosition(Vector3 world) {
    const Vector2 segments = ToServerAxes(world) / float{kSegmentSize};
    // Rounds to the nearest because segments are centred on their multiples: 12 / 20 is 0.6 and
    // gives segment 1.
    return {ToInt32(std::nearbyint(segments.x)), ToInt32(std::nearbyint(segments.y))};
}

Vector3 SegmentToWorldPosition(Vector2Int segment) {
    return ToWorldAxes(Vector2(segment) * float{kSegmentSize});
}

}  // namespace tavo::KeshServer::Utilities
