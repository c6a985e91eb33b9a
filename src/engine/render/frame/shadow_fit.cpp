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

}  // namespace

Viewpoint FitSunView(const Viewpoint& camera, const Bounds& receivers, Vector3 sunDirection, float minDistance) {
    Viewpoint sun{.Rotation = LookRotation(sunDirection, std::abs(sunDirection.y) > 0.99f ? kForward : kUp)};
    const Matrix4 toSun = sun.View();
    const float reach = std::max(minDistance, (camera.Position.y - receivers.Min.y) * kReachPerHeight);

    const Bounds whole = receivers.Transformed(toSun);
    const Bounds seen = SeenSlab(camera, receivers, std::min(reach, camera.Far), toSun);
    const Bounds box{glm::clamp(seen.Min, whole.Min, whole.Max), glm::clamp(seen.Max, whole.Min, whole.Max)};

    const float needed = std::max({box.Size().x, box.Size().y, 0.1f}) * 0.5f * kRimFactor;
    sun.OrthographicSize = std::pow(kSizeStep, std::ceil(std::log(needed) / std::log(kSizeStep)));
    const float texel = 2 * sun.OrthographicSize / kShadowMapSide;
    sun.Position = sun.Rotation * Vector3(glm::round(Vector2(box.Centre()) / texel) * texel, box.Min.z - kCasterReach);
    sun.Near = 0;
    sun.Far = kCasterReach + box.Size().z + 1;
    return sun;
}

}  // namespace tavo
