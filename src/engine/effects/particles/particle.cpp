/*
 * Rebuilds a particle from its seed and age whenever it is drawn, and adds it to the batch as a
 * quad or as the triangles of a body. The ParticleView constructor draws the random values and
 * finds the centre, on which DrawQuad and DrawBody then build. PositionAt gives the place at a
 * given age directly, without stepping through earlier frames, so a skipped frame does not change
 * the course.
 */
#include "engine/effects/particles/particle.h"

#include <array>
#include <cmath>

#include "engine/effects/effect_batch.h"
#include "engine/effects/effect_random.h"
#include "engine/effects/particles/emission_shape.h"
#include "engine/effects/particles/particle_settings.h"
#include "engine/render/mesh.h"

namespace tavo {
namespace {

/// The time over which a stretched particle's velocity is measured.
constexpr float kVelocityProbeSeconds = 0.01f;
constexpr float kWobbleRadiansPerSecond = 5;
/// Bodies are shaded as if lit from here, whatever the scene's light.
constexpr Vector3 kBodyLight{-0.36f, 0.8f, -0.48f};
constexpr float kBodyShadeDepth = 0.25f;

/// One particle at one moment, with all its random values drawn.
class ParticleView {
public:
    ParticleView(const ParticleSettings& settings, const EmissionShape& shape, const Particle& particle,
                 const ParticleMoment& moment)
        : settings_(settings), frame_(particle.Frame), moment_(moment) {
        // The draws below repeat in the same order on each frame. One that depended on age or
        // progress would shift those after it, and the particle would jump in the middle of its
        // life.
        EffectRandom random(particle.Seed);
        const auto draw = [&random](FloatRange range) { return random.Between(range.Min, range.Max); };
        // The argument of value_or is evaluated in any case, so Size uses up its draw even when
        // SizePerAxis replaces it.
        size_ = settings.SizePerAxis.value_or(Vector3(draw(settings.Size))) *
                (settings.Growth.At(moment.Progress) * frame_.Scale);
        const float rotation = draw(settings.Rotation);
        angle_ = glm::radians(rotation + draw(settings.Spin) * moment.Age);
        tumbleAxis_ = random.Direction();
        // Each axis swings at its own pace of 3 to 7 radians a second, in either direction, so
        // that particles do not sway in step.
        wobblePace_ = (random.InCube() * 0.4f + 1.0f) * glm::sign(random.InCube()) * kWobbleRadiansPerSecond;
        if (settings.Mirrors && random.Unit() < 0.5f) size_.x = -size_.x;
        const float speed = draw(settings.Speed);
        const Emission emission = shape.Draw(random, particle.Place);
        start_ = emission.Position;
        velocity_ = emission.Direction * speed + settings.Velocity;
        // This has to come last, because PositionAt reads start_, velocity_ and wobblePace_.
        centre_ = {PositionAt(moment.Age), settings.Look.At(moment.Progress, moment.Opacity)};
    }

    void DrawQuad(EffectBatch& batch) const {
        const auto [across, along] = Axes(batch);
        // Stretch is a time: a height of 0.2 at a speed of 6 with a Stretch of 0.05 becomes 0.2 +
        // 0.3 = 0.5.
        const float length = size_.y + (settings_.Stretch > 0 ? glm::length(Velocity()) * settings_.Stretch : 0);
        const Vector3 right = (across * std::cos(angle_) - along * std::sin(angle_)) * size_.x;
        const Vector3 up = (along * std::cos(angle_) + across * std::sin(angle_)) * length;
        // A Pivot.y of -0.5 moves the centre up by half the length, which puts the bottom edge at
        // the particle's position.
        const Vector3 centre = centre_.Position - right * settings_.Pivot.x - up * settings_.Pivot.y;
        batch.AddQuad(settings_.Look.Shape, {centre, centre_.Tint}, right, up, settings_.Nearer * frame_.Scale);
    }

    // Effects write no depth, so the far side of a body is left out here.
    void DrawBody(EffectBatch& batch) const {
        const MeshData& mesh = settings_.Body->Data();
        const Quaternion rotation = BodyRotation();
        for (size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
            const auto corner = [&](size_t index) {
                return BodyPoint(mesh.Vertices[mesh.Indices[first + index]], rotation, batch.Eye());
            };
            const std::array corners{corner(0), corner(1), corner(2)};
            const Vector3 origin = corners[0].Position;
            const Vector3 normal = glm::cross(corners[1].Position - origin, corners[2].Position - origin);
            // The order of a triangle's corners decides which way this normal points, so the mesh
            // has to wind its triangles consistently for the near side to be kept.
            if (glm::dot(normal, batch.Eye() - origin) > 0) batch.AddTriangle(settings_.Look.Shape, corners);
        }
    }

private:
    // Works in the emitter's space first, where pull, orbit and wobble act, then goes to the world
    // for gravity and the goal.
    Vector3 PositionAt(float age) const {
        const float drag = settings_.Drag;
        // With drag, speed decays exponentially and the way covered nears velocity / drag. A drag
        // of 2 at age 1 gives (1 - e^-2) / 2, about 0.43 seconds' worth of travel instead of 1.
        // expm1 stays accurate when drag * age is tiny.
        const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
        const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
        Vector3 local = start_ + velocity_ * coasted;

        // Velocity asks for an age slightly past the moment's, so progress is extended in
        // proportion: age 1.01 for a moment at age 1 and progress 0.5 gives 0.505. At age 0 there
        // is nothing to divide by.
        const float progress = moment_.Progress * (moment_.Age > 0 ? age / moment_.Age : 1);
        const float kept = 1 - settings_.Pull * progress;
        // Height is kept, so particles close in on the emitter's y axis and not on its origin. A
        // Pull of 0.8 at half progress leaves 0.6 of the distance.
        local *= Vector3(kept, 1, kept);
        if (settings_.Orbit != 0) local = glm::angleAxis(glm::radians(settings_.Orbit * age), kUp) * local;
        if (settings_.Wobble != 0) local += glm::sin(wobblePace_ * age) * (settings_.Wobble * moment_.Progress);
        const Vector3 position =
            frame_.Position + (frame_.Rotation * local - kUp * (settings_.Gravity * fallen)) * frame_.Scale;
        // The square makes the approach start gently: a quarter of the way at half progress, and
        // all of it at 1.
        return moment_.Goal ? Lerp(position, *moment_.Goal, progress * progress) : position;
    }

    // Measures the difference between two positions, so drag, orbit, pull and the goal all count.
    // It needs centre_ to be set.
    Vector3 Velocity() const {
        return (PositionAt(moment_.Age + kVelocityProbeSeconds) - centre_.Position) / kVelocityProbeSeconds;
    }

    /// The directions of the shape's right and top before it is rotated.
    std::pair<Vector3, Vector3> Axes(const EffectBatch& batch) const {
        const auto about = [&](Vector3 axis) { return std::pair{batch.Across(centre_.Position, axis), axis}; };
        switch (settings_.Facing) {
            case ParticleFacing::Camera: break;
            case ParticleFacing::Stretched: return about(Normalized(Velocity()));
            case ParticleFacing::Upright: return about(kUp);
            case ParticleFacing::Along: return about(frame_.Rotation * kForward);
            case ParticleFacing::Flat: return {frame_.Rotation * kRight, frame_.Rotation * kForward};
            case ParticleFacing::Front: return {frame_.Rotation * kRight, frame_.Rotation * kUp};
        }
        return {batch.View() * kRight, batch.View() * kUp};
    }

    Quaternion BodyRotation() const {
        if (settings_.Facing == ParticleFacing::Stretched) return LookRotation(Velocity());
        return frame_.Rotation * glm::angleAxis(angle_, settings_.Tumbles ? tumbleAxis_ : kUp);
    }

    EffectPoint BodyPoint(const Vertex& vertex, Quaternion rotation, Vector3 eye) const {
        const Vector3 position = centre_.Position + rotation * (vertex.Position * size_);
        const Vector3 normal = rotation * vertex.Normal;
        // The factor is 1 for a normal that faces the light, 0.75 at right angles to it and 0.5
        // facing away.
        const float shade = 1 - kBodyShadeDepth * (1 - glm::dot(normal, kBodyLight));
        const float grazing = 1 - std::abs(glm::dot(normal, Normalized(eye - position)));
        const Color paint = (vertex.Color.ToColor() * shade).WithAlpha(1);
        // `grazing` is 0 where the surface faces the eye and 1 at the outline. With a Rim of 1 the
        // middle vanishes, and with 0 the factor is 1 everywhere.
        return {position, centre_.Tint * paint * Lerp(1.0f, grazing * grazing, settings_.Rim)};
    }

    // These only refer to the constructor's arguments, so a view must not outlive the particle and
    // the moment it was made from.
    const ParticleSettings& settings_;
    const EmitterFrame& frame_;
    const ParticleMoment& moment_;
    Vector3 start_{0};
    Vector3 velocity_{0};
    Vector3 size_{1};
    float angle_ = 0;  ///< Radians.
    Vector3 tumbleAxis_ = kUp;
    Vector3 wobblePace_{0};
    EffectPoint centre_;
};

}  // namespace

void DrawParticle(const ParticleSettings& settings, const EmissionShape& shape, const Particle& particle,
                  const ParticleMoment& moment, EffectBatch& batch) {
    const ParticleView view(settings, shape, particle, moment);
    if (settings.Body) {
        view.DrawBody(batch);
    } else {
        view.DrawQuad(batch);
    }
}

}  // namespace tavo
