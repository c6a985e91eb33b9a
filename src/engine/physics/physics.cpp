#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    std::vector<RaycastHit> hits;
    EngineState<Colliders>().ForEach([&](Collider& collider) {
        if ((layers & MaskOf(collider.Object().Layer())) == 0) return;
        const std::optional<SurfaceHit> hit = collider.Intersect(unit);
        if (hit && hit->Distance <= maxDistance)
            hits.push_back({collider, unit.At(hit->Distance), hit->Normal, hit->Distance});
    });
    std::ranges::sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

}  // namespace tavo::Physics
