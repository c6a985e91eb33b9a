#pragma once

#include "engine/core/geometry.h"
#include "engine/render/picture.h"
#include "engine/terrain/terrain_data.h"

namespace tavo {

/// How far each point around a terrain's land is from the shore.
struct CoastMap {
    static constexpr float kInland = -2;  ///< The distances that 0 and 255 stand for.
    static constexpr float kOpenSea = 16;

    Rect Area;          ///< In world x and z; all around it is open sea.
    Picture Distances;  ///< Red is the distance, and green what it was in the map that this one followed.

    /// The coast of `terrain` at the height `waterLevel`, to follow this one.
    CoastMap Next(const TerrainData& terrain, float waterLevel) const;

    /// The red of the pixel at a world point.
    uint8_t At(Vector2 point) const;
};

}  // namespace tavo
