#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace tavo {

class EffectBatch;
struct EmissionShape;
struct ParticleSettings;

/// Where an emitter is in the world.
struct EmitterFrame {
    Vector3 Position{0};
    Quaternion Rotation = kNoRotation;
    float Scale = 1;
};

/// All that is stored of a particle. Its motion has a closed form, so nothing is worked out until it is drawn.
struct Particle {
    double Birth = 0;  ///< On its system's clock.
    double Death = 0;  ///< Infinite while it is held.
    float Life = 0;    ///< Seconds, without the hold.
    uint32_t Seed = 0;
    float Place = 0;  ///< Within its burst, 0..1.
    EmitterFrame Frame;
};

/// The moment at which a particle is looked at.
struct ParticleMoment {
    float Age = 0;       ///< Seconds.
    float Progress = 0;  ///< Through its life, 0..1.
    float Opacity = 1;
    std::optional<Vector3> Goal;  ///< In the world.
};

void DrawParticle(const ParticleSettings& settings, const EmissionShape& shape, const Particle& particle,
                  const ParticleMoment& moment, EffectBatch& batch);

}  // namespace tavo
