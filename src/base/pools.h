#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/scene/object_template.h"

// A pool is a fixed array of objects, or of their components, made once. An entry is free while it is inactive.
namespace tavo::KeshServer::Utilities {

using ObjectPool = std::vector<Ref<SceneObject>>;

/// Fills every slot of the already sized `pool` with a new `poolItem` at the world's origin.
template <class T>
std::vector<Ref<T>>& FillPool(std::vector<Ref<T>>& pool, const ObjectTemplate& poolItem, SceneObject* parentTo,
                              bool setDisabled) {
    for (Ref<T>& slot : pool) {
        SceneObject& copy = poolItem.Instantiate(nullptr, [&](SceneObject& object) {
            if (parentTo) object.SetParent(parentTo);
            object.SetPosition(Vector3(0));
            object.SetRotation(kNoRotation);
            object.SetActive(!setDisabled);
        });
        if constexpr (std::is_same_v<T, SceneObject>) {
            slot = copy;
        } else {
            slot = copy.Get<T>();
        }
    }
    return pool;
}

template <std::derived_from<Component> T>
T* GetFirstAvailable(const std::vector<Ref<T>>& pool) {
    const auto free =
        std::ranges::find_if(pool, [](const Ref<T>& entry) { return entry && !entry->Object().IsActive(); });
    return free == pool.end() ? nullptr : free->Get();
}

template <std::derived_from<Component> T>
SceneObject* GetFirstAvailableGO(const std::vector<Ref<T>>& pool) {
    const T* free = GetFirstAvailable(pool);
    return free ? &free->Object() : nullptr;
}

inline SceneObject* GetFirstAvailable(const ObjectPool& pool) {
    const auto free = std::ranges::find_if(pool, [](const auto& entry) { return entry && !entry->IsActive(); });
    return free == pool.end() ? nullptr : free->Get();
}

inline ObjectPool GetAllActive(const ObjectPool& pool) {
    ObjectPool active;
    std::ranges::copy_if(pool, std::back_inserter(active),
                         [](const auto& entry) { return entry && entry->IsActive(); });
    return active;
}

}  // namespace tavo::KeshServer::Utilities
