#pragma once

#include "engine/core/math.h"

// Server cell (X, Y) lies at world x = Y + 256, z = X + 256.
namespace tavo::KeshServer::Utilities {

/// The cell that holds a world point.
Vector2 WorldToServerPosition(Vector3 world);
Vector2Int WorldToServerPositionInt(Vector3 world);

/// The corner of a cell with the lowest x and z, at height 0.
Vector3 ServerToWorldPosition(Vector2Int cell);

/// The land segment whose centre is nearest; a point between two goes to the even one.
Vector2Int WorldToSegmentPosition(Vector3 world);

/// The centre of a land segment, at height 0.
Vector3 SegmentToWorldPosition(Vector2Int segment);

}  // namespace tavo::KeshServer::Utilities
