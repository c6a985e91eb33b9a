#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component_list.h"
#include "engine/scene/layers.h"

namespace tavo {

/// The first collider that a ray meets, and where. World space; `Distance` runs along the ray.
struct RaycastHit {
    Ref<Collider> Target;
    Vector3 Point{0};
    Vector3 Normal = kUp;
    float Distance = 0;

    SceneObject& Object() const { return Target->Object(); }
};

/// The running colliders. Reached through EngineState.
using Colliders = ComponentList<Collider>;

}  // namespace tavo

// Ray casts against the running colliders, as they stand at this moment.
namespace tavo::Physics {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless, LayerMask layers = kAllLayers);

/// One hit for each collider on the way, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kEndless, LayerMask layers = kAllLayers);

}  // namespace tavo::Physics
