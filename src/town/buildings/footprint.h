#pragma once

#include "protocol/records/building.h"

namespace tavo {

/// The longest side of a footprint that is shown; it bounds the tiles that a record can ask for.
inline constexpr int kLongestFootprint = 64;

/// The cells that `building` covers along world x and z, turned as it is.
inline Vector2Int WorldFootprint(const KeshServer::Building& building) {
    return glm::clamp(Vector2Int(building.GetRelativeSizeY(), building.GetRelativeSizeX()), 0, kLongestFootprint);
}

inline Quaternion RotationOf(KeshServer::PlacementOrientation orientation) {
    constexpr float kDegreesPerStep = 45;
    return FromEuler({0, static_cast<float>(orientation) * kDegreesPerStep, 0});
}

/// How many orientations there are.
inline constexpr int kOrientationCount = 8;

}  // namespace tavo
