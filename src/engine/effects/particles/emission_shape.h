#pragma once

#include <memory>

#include "engine/core/math.h"

namespace tavo {

class EffectRandom;
class Mesh;

enum class EmissionShapeType {
    Sphere,  ///< Within Radius, heading outwards.
    Shell,   ///< At Radius, heading outwards.
    Dome,    ///< The upper half of a sphere.
    Cone,    ///< On a disc of Radius, heading up within Angle.
    Disc,    ///< Flat within Radius, heading outwards.
    Ring,    ///< Flat at Radius, heading outwards.
    Box,     ///< Within a unit cube, heading up.
    Line,    ///< Within Radius of the first Length units of z, heading away from it.
    Mesh,    ///< On the triangles of Surface, heading away from them.
};

/// Where a particle starts in its emitter's space.
struct Emission {
    Vector3 Position{0};
    Vector3 Direction = kUp;
};

struct EmissionShape {
    EmissionShapeType Type = EmissionShapeType::Sphere;
    float Radius = 0;
    float Angle = 20;
    float Length = 1;
    bool Evenly = false;  ///< A ring spaces the particles of a burst evenly.
    std::shared_ptr<const Mesh> Surface;

    Vector3 Position{0};
    Vector3 Rotation{0};  ///< Pitch, yaw and roll.
    Vector3 Scale{1};

    /// `place` is the particle's place within its burst, 0..1.
    Emission Draw(EffectRandom& random, float place) const;
};

}  // namespace tavo
