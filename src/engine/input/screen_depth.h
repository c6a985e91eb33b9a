#pragma once

#include "engine/core/math.h"

namespace tavo {

class Camera;

/// Says how far into the world a screen point lies.
struct ScreenDepth {
    enum class Conversion {
        FixedDistance,  ///< `Depth` ahead of the camera.
        HeightPlane,    ///< On the level plane y = `Depth`, which keeps the ground under a dragging finger.
        DepthPlane,     ///< On the upright plane z = `Depth`.
    };

    Conversion Mode = Conversion::DepthPlane;
    float Depth = 0;

    /// Where the plane is not met within the far clip distance, this is its point nearest to the end of the ray.
    Vector3 Convert(Vector2 screenPoint, const Camera& camera) const;

    /// The movement in the world from one screen point to another.
    Vector3 ConvertDelta(Vector2 from, Vector2 to, const Camera& camera) const {
        return Convert(to, camera) - Convert(from, camera);
    }
};

}  // namespace tavo
