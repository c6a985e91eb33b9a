#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo::Physics {

namespace {

/// Calls `take` with each hit on the way, in the order of the running colliders.
template <class Take>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask layers, const Take& take) {
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    EngineState<Colliders>().ForEach([&](Collider& collider) {
        if ((layers & MaskOf(collider.Object().Layer())) == 0) return;
        const std::optional<SurfaceHit> hit = collider.Intersect(unit);
        if (hit && hit->Distance <= maxDistance)
            take(RaycastHit{collider, unit.At(hit->Distance), hit->Normal, hit->Distance});
    });
}

}  // namespace

// It allocates nothing, for checks that run it in every frame. Of hits equally near it keeps the first met.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) {
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

}  // namespace tavo::Physics
