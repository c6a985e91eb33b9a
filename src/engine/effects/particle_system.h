#pragma once

#include <optional>
#include <vector>

#include "engine/effects/effect_visual.h"
#include "engine/effects/particles/emission_shape.h"
#include "engine/effects/particles/particle.h"
#include "engine/effects/particles/particle_settings.h"

namespace tavo {

/// Emits particles from its object, at the object's scale. Showing the object plays it; hiding it drops them.
class ParticleSystem final : public EffectVisual {
public:
    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    void Clear() { particles_.clear(); }

    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Draw(EffectBatch& batch) const override;

    ParticleSettings Settings;
    EmissionShape Shape;

private:
    /// Emits what falls due from `from` up to `to` seconds after the delay.
    void EmitBetween(double from, double to);
    void Emit(double birth, float place, const EmitterFrame& frame);
    bool IsEmissionOver() const;
    EmitterFrame CurrentFrame() const;
    float ProgressOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    double clock_ = 0;
    double start_ = 0;                     ///< On clock_, when the delay ends.
    std::optional<Vector3> lastPosition_;  ///< Of the emitter, so that a fast one leaves no gaps.
    bool emitting_ = false;
};

/// Play and Stop for every particle system on `object` and below it, shown or not.
void PlayParticles(const SceneObject& object);
void StopParticles(const SceneObject& object);

}  // namespace tavo
