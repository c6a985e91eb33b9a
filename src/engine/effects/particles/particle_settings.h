#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/effects/effect_look.h"

namespace tavo {

class Mesh;

/// Each particle draws a value of its own from the range.
struct FloatRange {
    float Min = 0;
    float Max = Min;
};

enum class ParticleFacing {
    Camera,
    Stretched,  ///< The shape's top points where the particle is going.
    Upright,    ///< Turns towards the camera about the vertical only.
    Along,      ///< The shape's top points along the emitter's z, about which it turns towards the camera.
    Flat,       ///< Lies in the emitter's xz plane.
    Front,      ///< Stands in the emitter's xy plane.
};

/// When particles are born, how they move and how they look. Times are in seconds, angles in degrees.
struct ParticleSettings {
    float Delay = 0;
    int Burst = 0;          ///< Particles born at once after the delay.
    float BurstPeriod = 0;  ///< The burst comes again this often; once when 0.
    float Rate = 0;         ///< Particles a second.
    float Duration = 0;     ///< Of the rate and the repeated bursts; until stopped when 0.
    FloatRange Life{1};
    bool Holds = false;  ///< Particles stay in the middle of their life until the system is stopped.

    bool FollowsEmitter = false;  ///< Otherwise a particle stays in the space where it was born.
    bool OnFloor = false;         ///< Emits from the plane y = 0 under the object, however that is raised or tilted.
    FloatRange Speed;             ///< In the direction that the emission shape gives.
    Vector3 Velocity{0};          ///< Added in the emitter's space.
    float Gravity = 0;            ///< Down the world's y; negative rises.
    float Drag = 0;               ///< Speed falls by the factor e this many times a second.
    float Orbit = 0;              ///< Degrees a second about the emitter's y.
    float Pull = 0;    ///< The share of its distance from the emitter's y axis that a particle loses in life.
    float Wobble = 0;  ///< How far particles stray from their course.

    EffectLook Look;  ///< Its curves run over a particle's life.
    ParticleFacing Facing = ParticleFacing::Camera;
    FloatRange Size{1};
    std::optional<Vector3> SizePerAxis;  ///< In place of Size: the width, the height and, for a body, the depth.
    Curve<float> Growth{1};              ///< Multiplies the size over a particle's life.
    float Stretch = 0;                   ///< A stretched particle is longer by the way it covers in this time.
    Vector2 Pivot{0};      ///< The point of the shape that is at the particle's position, each axis -0.5..0.5.
    bool Mirrors = false;  ///< Half of the particles show the shape's mirror image.
    float Nearer = 0;      ///< Drawn as if this much nearer to the camera, so that the floor or a body does not cut it.
    FloatRange Rotation;
    FloatRange Spin;  ///< Degrees a second.

    std::shared_ptr<const Mesh> Body;  ///< Drawn in place of the look's shape. Should be convex.
    bool Tumbles = false;              ///< The body turns about a random axis instead of y.
    float Rim = 0;                     ///< 1 shows the body only towards its outline, as a bubble.
};

}  // namespace tavo
