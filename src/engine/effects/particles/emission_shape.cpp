/*
 * Picks a random start and heading for a particle in its emitter's space. EmissionShape::Draw
 * takes a raw emission from DrawUnplaced, then scales, turns and moves it. All randomness comes
 * from the caller's EffectRandom, so a particle that replays its seed gets the same emission
 * again.
 */
#include "engine/effects/particles/emission_shape.h"

#include <cmath>
#include <numbers>

#include "engine/effects/effect_random.h"
#include "engine/render/mesh.h"

namespace tavo {
namespace {

/// Triangles that compete for a particle by their area, which evens out the cover without a table of all areas.
constexpr int kCandidateTriangles = 6;

Vector3 FlatDirection(float radians) {
    return {std::sin(radians), 0, std::cos(radians)};
}

Emission Outwards(Vector3 direction, float distance) {
    return {direction * distance, direction};
}

Emission OnSurface(const MeshData& mesh, EffectRandom& random) {
    Emission emission;
    const size_t triangles = mesh.Indices.size() / 3;
    float totalArea = 0;
    for (int candidate = 0; candidate < kCandidateTriangles && triangles > 0; ++candidate) {
        const size_t first = random.Next() % triangles * 3;
        const auto corner = [&](size_t index) { return mesh.Vertices[mesh.Indices[first + index]].Position; };
        // The length of this cross product is twice the triangle's area, which does no harm
        // because areas are only compared with each other.
        const Vector3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const float area = glm::length(normal);
        totalArea += area;
        // A candidate replaces the earlier choice with the chance area / totalArea: after an area
        // of 1, one of 3 wins three times in four. A triangle without area always ends here, which
        // keeps the division by `area` below from meeting 0.
        if (random.Unit() * totalArea >= area) continue;
        const Vector3 onEdge = Lerp(corner(1), corner(2), random.Unit());
        // The square root evens out the cover, as the triangle is narrow near corner 0 and widens
        // towards the opposite edge.
        emission = {Lerp(corner(0), onEdge, std::sqrt(random.Unit())), normal / area};
    }
    return emission;
}

Emission DrawUnplaced(const EmissionShape& shape, EffectRandom& random, float place) {
    const float depth = random.Unit();
    const float bearing = random.Radians();
    switch (shape.Type) {
        using enum EmissionShapeType;
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
        // depth of 0.125 lands at half the radius, inside which an eighth of the volume lies.
        case Sphere: return Outwards(random.Direction(), shape.Radius * std::cbrt(depth));
        case Shell: return Outwards(random.Direction(), shape.Radius);
        case Dome: return Outwards(random.Direction(0), shape.Radius * std::cbrt(depth));
        case Cone:
            // On a flat disc the square root does the same: a depth of 0.25 lands at half the
            // radius.
            return {FlatDirection(bearing) * (shape.Radius * std::sqrt(depth)),
                    random.Direction(std::cos(glm::radians(shape.Angle)))};
        case Disc: return Outwards(FlatDirection(bearing), shape.Radius * std::sqrt(depth));
        case Ring:
            // A burst of 4 has the places 0, 0.25, 0.5 and 0.75, so its particles stand a quarter
            // turn apart.
            return Outwards(FlatDirection(shape.Evenly ? place * 2 * std::numbers::pi_v<float> : bearing),
                            shape.Radius);
        case Box: return {random.InCube() / 2.0f, kUp};
        case Line: {
            const Vector3 away{std::sin(bearing), std::cos(bearing), 0};
            return {away * (shape.Radius * std::sqrt(depth)) + kForward * (shape.Length * random.Unit()), away};
        }
        case Mesh: return shape.Surface ? OnSurface(shape.Surface->Data(), random) : Emission{};
    }
    return {};
}

}  // namespace

Emission EmissionShape::Draw(EffectRandom& random, float place) const {
    const Emission emission = DrawUnplaced(*this, random, place);
    const Quaternion rotation = Rotation == Vector3(0) ? kNoRotation : FromEuler(Rotation);
    // Scaling comes before the rotation, so it stretches the shape along its own axes. The
    // direction is turned but not scaled, and speeds stay independent of Scale.
    return {Position + rotation * (emission.Position * Scale), rotation * emission.Direction};
}

}  // namespace tavo
