#pragma once

#include <vector>

#include "base/pools.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tavo {

struct EnchantedMeshData {
    MeshPtr MeshShape;
    Ref<SceneObject> MeshTransform;  ///< The child of the weapon that carries the mesh; none for the weapon itself.
};

/// On a weapon model: the meshes that an enchantment's particles rise from.
class EnchantmentMeshHolder final : public Component {
public:
    /// Shows one free effect of the pool on each mesh, for as long as there are any. The caller hides those returned.
    std::vector<Ref<SceneObject>> ApplyEnchant(const KeshServer::Utilities::ObjectPool& enchantsVFXPool) const;

    std::vector<EnchantedMeshData> Meshes;
};

}  // namespace tavo
