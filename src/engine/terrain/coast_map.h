#pragma once

#include "engine/core/geometry.h"
#include "engine/render/picture.h"
#include "engine/terrain/terrain_data.h"

namespace tavo {

/// How far each point around a terrain's land is from the shore.
struct CoastMap {
    static constexpr float kInland = -0.5f;  ///< The distance that 0 stands for.
    static constexpr float kOpenSea = 16;    ///< That of 255 in red.
    static constexpr float kSurf = 3.5f;     ///< That of 255 in green, which is fine enough to draw foam by.

    Rect Area;  ///< In world x and z; all around it is open sea.
    /// Red and green are the distance; blue and alpha what they were in the map that this one followed.
    Picture Distances;

    /// The coast of `terrain` at the height `waterLevel`, to follow this one.
    CoastMap Next(const TerrainData& terrain, float waterLevel) const;

    /// The pixel at a world point.
    Pixel At(Vector2 point) const;
};

}  // namespace tavo
