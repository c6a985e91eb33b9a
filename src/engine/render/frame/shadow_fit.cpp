#include "engine/render/frame/shadow_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/frame/frame_plan.h"

namespace tavo {
namespace {

/// How far towards the sun a caster may be from what it shades; clouds are the highest.
constexpr float kCasterReach = 200;
/// Shadows reach this many times the camera's height above the ground.
constexpr float kReachPerHeight = 3.5f;
constexpr float kSizeStep = 1.15f;
/// Leaves room for the rim over which shadows fade out.
constexpr float kRimFactor = 1.06f;

constexpr float Square(float value) {
    return value * value;
}

/// The camera's view between the heights of `receivers`, boxed in the space of `toSun`.
Bounds SeenSlab(const Viewpoint& camera, const Bounds& receivers, float reach, const Matrix4& toSun) {
    Bounds seen;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector3 near = camera.Unproject(corner, camera.Near);
        const Vector3 far = camera.Unproject(corner, reach);
        const bool passesAbove = std::min(near.y, far.y) > receivers.Min.y;
        for (const float height : {receivers.Min.y, receivers.Max.y}) {
            const bool toTheEnd = passesAbove && height == receivers.Min.y;
            const Vector3 point = toTheEnd ? far : Lerp(near, far, InverseLerp(near.y, far.y, height));
            seen.Include(Vector3(toSun * Vector4(point.x, height, point.z, 1)));
        }
    }
    return seen;
}

/// The least sphere around what `camera` sees from its near plane out to `reach`, boxed in the space of `toSun`. It is
/// the same however the camera is turned.
Bounds SeenSphere(const Viewpoint& camera, float reach, const Matrix4& toSun) {
    float centreDepth = (camera.Near + reach) * 0.5f;
    float radius = 0;
    if (camera.OrthographicSize > 0) {
        const float halfHeight = camera.OrthographicSize;
        radius = glm::length(Vector3(halfHeight * camera.Aspect, halfHeight, (reach - camera.Near) * 0.5f));
    } else {
        // A corner of the view lies this many times its depth off the axis, squared.
        const float spread = Square(camera.HalfHeightAt(1)) * (1 + Square(camera.Aspect));
        centreDepth = std::min(reach, centreDepth * (1 + spread));
        radius = std::sqrt(Square(reach - centreDepth) + Square(reach) * spread);
    }
    const Vector3 centre(toSun * Vector4(camera.Position + camera.Forward() * centreDepth, 1));
    return Bounds::Around(centre, Vector3(2 * radius));
}

}  // namespace

Viewpoint FitSunView(const Viewpoint& camera, const Bounds& receivers, Vector3 sunDirection, float minDistance,
                     const ShadowQuality& quality) {
    Viewpoint sun{.Rotation = LookRotation(sunDirection, std::abs(sunDirection.y) > 0.99f ? kForward : kUp)};
    const Matrix4 toSun = sun.View();
    const float reach =
        std::min(std::max(minDistance, (camera.Position.y - receivers.Min.y) * kReachPerHeight), camera.Far);

    const Bounds whole = receivers.Transformed(toSun);
    Bounds box;
    if (quality.StableFit) {
        // Only its depth keeps to what is there, which moves no texel.
        box = SeenSphere(camera, reach, toSun);
        box.Min.z = std::clamp(box.Min.z, whole.Min.z, whole.Max.z);
        box.Max.z = std::clamp(box.Max.z, whole.Min.z, whole.Max.z);
    } else {
        const Bounds seen = SeenSlab(camera, receivers, reach, toSun);
        box = {glm::clamp(seen.Min, whole.Min, whole.Max), glm::clamp(seen.Max, whole.Min, whole.Max)};
    }

    const float needed = std::max({box.Size().x, box.Size().y, 0.1f}) * 0.5f * kRimFactor;
    sun.OrthographicSize = std::pow(kSizeStep, std::ceil(std::log(needed) / std::log(kSizeStep)));
    const float texel = 2 * sun.OrthographicSize / static_cast<float>(quality.MapSide);
    sun.Position = sun.Rotation * Vector3(glm::round(Vector2(box.Centre()) / texel) * texel, box.Min.z - kCasterReach);
    sun.Near = 0;
    sun.Far = kCasterReach + box.Size().z + 1;
    return sun;
}

}  // namespace tavo
