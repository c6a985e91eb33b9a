/*
 * Finds where a ray first goes under the terrain. The ray is cut to the terrain's box, walked in
 * steps of about one sample spacing until a point lies below the ground, and the last step is then
 * halved repeatedly to close in on the surface.
 */
#include "engine/terrain/terrain_collider.h"

namespace tavo {
namespace {

constexpr int kHalvings = 16;

/// The distances along `ray` between which it is within `box`; the first is the greater when it misses.
std::pair<float, float> StretchWithin(const Bounds& box, const Ray& ray) {
    // Starting at 0 leaves out whatever lies behind the ray's origin.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis];
        const float speed = ray.Direction[axis];
        // A ray parallel to these two faces never crosses them, and dividing by its speed would be
        // meaningless.
        if (speed == 0) {
            if (origin < box.Min[axis] || origin > box.Max[axis]) return {1, 0};
            continue;
        }
        const auto [first, second] = std::minmax({(box.Min[axis] - origin) / speed, (box.Max[axis] - origin) / speed});
        enter = std::max(enter, first);
        leave = std::min(leave, second);
    }
    return {enter, leave};
}

}  // namespace

std::optional<SurfaceHit> TerrainCollider::IntersectLocal(const Ray& ray) const {
    const float spacing = data_->Spacing();
    const float speed = glm::length(ray.Direction);
    // A little deeper than the floor, so that a ray ends below it.
    const auto [enter, leave] = StretchWithin({-kUp * spacing, data_->Size()}, ray);
    const auto isBelow = [&](float distance) {
        const Vector3 point = ray.At(distance);
        return point.y < data_->HeightAt({point.x, point.z});
    };
    // A ray that starts under the ground, or comes into the box there, hits nothing.
    if (!(speed > 0 && enter <= leave) || isBelow(enter)) return std::nullopt;

    // Distances count in lengths of Direction, so speed turns them into world units: 10 units at
    // spacing 0.5 make 21 steps.
    const int steps = static_cast<int>(std::min((leave - enter) * speed, glm::length(data_->Size())) / spacing) + 1;
    const auto distanceAt = [&](int step) {
        return Lerp(enter, leave, static_cast<float>(step) / static_cast<float>(steps));
    };
    int step = 1;
    while (step <= steps && !isBelow(distanceAt(step))) ++step;
    if (step > steps) return std::nullopt;

    float above = distanceAt(step - 1);
    float below = distanceAt(step);
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (above + below) * 0.5f;
        (isBelow(middle) ? below : above) = middle;
    }
    // The upper end of the bracket is used, so the hit never lies below the ground.
    const Vector3 point = ray.At(above);
    return SurfaceHit{above, data_->NormalAt({point.x, point.z}, spacing)};
}

}  // namespace tavo
