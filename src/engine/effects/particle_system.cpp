/*
 * Keeps a clock and a list of particles whose births and deaths are times on it. Advance moves
 * clock_ on, lets EmitBetween create what fell due in that step, then erases the particles whose
 * Death has passed. Draw changes nothing and works out each particle from its birth, seed and
 * frame. Play puts start_ at the end of the delay, and emission times count from there. Held
 * particles have an infinite Death until Stop gives them a finite one.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/numbers.h"
#include "engine/effects/effect_stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr size_t kMaxParticles = 1000;
/// Enough that a flat particle does not flicker through the floor.
constexpr float kAboveFloor = 0.04f;
constexpr double kHeld = std::numeric_limits<double>::infinity();

/// Visits the multiples of `period` from `from` up to `to`; after a very long frame only the last of them.
void ForEachMultiple(double period, double from, double to, const auto& visit) {
    // The end is left out, so a multiple that falls exactly on it belongs to the next call, which
    // starts there, and is not visited twice. With a period of 0.5, the span 0 to 1 visits 0 and
    // 0.5.
    const int64_t end = ToInt64(std::ceil(to / period));
    const int64_t first = std::max(ToInt64(std::ceil(from / period)), end - static_cast<int64_t>(kMaxParticles));
    for (int64_t i = first; i < end; ++i) visit(static_cast<double>(i) * period);
}

}  // namespace

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    start_ = clock_ + Settings.Delay;
    // Otherwise the first particles would be spread along the way from where the emitter was when
    // it last ran.
    lastPosition_.reset();
}

void ParticleSystem::Stop() {
    emitting_ = false;
    for (Particle& particle : particles_) {
        // A held particle goes on to the second half of its life, but one still in its first half
        // gets its normal death. With a life of 2 and a birth at 10, a stop at 10.5 gives 12 and a
        // stop at 15 gives 16.
        if (particle.Death == kHeld)
            particle.Death = std::max(clock_ + particle.Life / 2, particle.Birth + particle.Life);
    }
}

void ParticleSystem::OnEnable() {
    EffectVisual::OnEnable();
    Play();
}

void ParticleSystem::OnDisable() {
    EffectVisual::OnDisable();
    Clear();
    // Play returns at once while emitting_ is set, so without this the next enabling would not
    // start from the beginning.
    Stop();
}

void ParticleSystem::Advance(float seconds) {
    const double before = clock_;
    clock_ += seconds;
    if (emitting_ && clock_ > start_ && seconds > 0) {
        // When the delay ends inside this step, the span starts at exactly 0, which EmitBetween
        // takes as the sign for the single burst.
        EmitBetween(std::max(before - start_, 0.0), clock_ - start_);
        if (IsEmissionOver()) Stop();
    }
    // This comes after the emission, so a particle that was born and died within one long frame is
    // dropped before it is drawn.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.Death <= clock_; });
}

void ParticleSystem::Draw(EffectBatch& batch) const {
    const EmitterFrame current = CurrentFrame();
    const std::optional<Vector3> goal = Goal ? std::optional(Goal->Position()) : std::nullopt;
    for (Particle particle : particles_) {
        if (Settings.FollowsEmitter) particle.Frame = current;
        const ParticleMoment moment{static_cast<float>(clock_ - particle.Birth), ProgressOf(particle), Opacity, goal};
        DrawParticle(Settings, Shape, particle, moment, batch);
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    const EmitterFrame current = Settings.FollowsEmitter ? EmitterFrame{} : CurrentFrame();
    const auto emit = [&](double time, float place) {
        EmitterFrame frame = current;
        // Particles are spread along the emitter's way during the step: one due halfway through it
        // starts halfway between the last position and the current one.
        const auto share = static_cast<float>((time - from) / (to - from));
        frame.Position = Lerp(lastPosition_.value_or(current.Position), current.Position, share);
        Emit(start_ + time, place, frame);
    };
    const auto burst = [&](double time) {
        for (int i = 0; i < Settings.Burst; ++i) emit(time, static_cast<float>(i) / static_cast<float>(Settings.Burst));
    };

    const double end = Settings.Duration > 0 ? std::min<double>(to, Settings.Duration) : to;
    if (Settings.BurstPeriod > 0) {
        ForEachMultiple(Settings.BurstPeriod, from, end, burst);
    } else if (from == 0) {
        burst(0);
    }
    if (Settings.Rate > 0) ForEachMultiple(1.0 / Settings.Rate, from, end, [&](double time) { emit(time, 0); });
    lastPosition_ = current.Position;
}

void ParticleSystem::Emit(double birth, float place, const EmitterFrame& frame) {
    if (particles_.size() >= kMaxParticles) return;
    const uint32_t seed = EngineState<EffectStage>().NewSeed();
    // The inverted seed gives the life a random sequence of its own, apart from the one that
    // ParticleView replays from the plain seed.
    const float life = EffectRandom(~seed).Between(Settings.Life.Min, Settings.Life.Max);
    particles_.push_back({birth, Settings.Holds ? kHeld : birth + life, life, seed, place, frame});
}

bool ParticleSystem::IsEmissionOver() const {
    // A duration ends a hold too, since Advance then calls Stop. Without one, a held burst lasts
    // until Stop is called from outside.
    if (Settings.Duration > 0) return clock_ - start_ >= Settings.Duration;
    return Settings.Rate <= 0 && Settings.BurstPeriod <= 0 && !Settings.Holds;
}

EmitterFrame ParticleSystem::CurrentFrame() const {
    const Matrix4& world = Object().WorldMatrix();
    const float scale = glm::length(Vector3(world[0]));
    if (!Settings.OnFloor) return {Vector3(world[3]), Object().Rotation(), scale};
    return {{world[3].x, kAboveFloor, world[3].z}, FromEuler({0, Yaw(Object().Forward()), 0}), scale};
}

// Counted from birth in the first half of a life and back from death in the second, which lets a hold lie between.
float ParticleSystem::ProgressOf(const Particle& particle) const {
    const double lived = (clock_ - particle.Birth) / particle.Life;
    const double left = (particle.Death - clock_) / particle.Life;
    // While a particle is held, `left` is infinite and the result rests at 0.5. A release at 15
    // with a life of 2 sets the death to 16, so `left` starts at 0.5 and progress goes on without
    // a jump.
    return static_cast<float>(std::max(std::min(lived, 0.5), 1 - left));
}

void PlayParticles(const SceneObject& object) {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) system->Play();
}

void StopParticles(const SceneObject& object) {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) system->Stop();
}

}  // namespace tavo
