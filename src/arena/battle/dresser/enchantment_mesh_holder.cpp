/*
 * Puts pooled particle effects on a weapon model so that the particles rise from its meshes. Each
 * listed mesh takes one free effect, which is parented to the weapon, given an emission shape
 * built from that mesh, then activated and played.
 */
#include "arena/battle/dresser/enchantment_mesh_holder.h"

#include "engine/effects/particle_system.h"

namespace tavo {
namespace {

EmissionShape EnchantShape(const EnchantedMeshData& mesh) {
    EmissionShape shape{.Type = EmissionShapeType::Mesh, .Surface = mesh.MeshShape};
    // The effect itself sits at the weapon's origin, so the child's own placement has to go into
    // the shape.
    if (mesh.MeshTransform) {
        shape.Position = mesh.MeshTransform->LocalPosition();
        shape.Rotation = mesh.MeshTransform->LocalEulerAngles();
        shape.Scale = mesh.MeshTransform->LocalScale();
    }
    return shape;
}

}  // namespace

std::vector<Ref<SceneObject>> EnchantmentMeshHolder::ApplyEnchant(
    const KeshServer::Utilities::ObjectPool& enchantsVFXPool) const {
    std::vector<Ref<SceneObject>> placed;
    for (const EnchantedMeshData& mesh : Meshes) {
        SceneObject* effect = KeshServer::Utilities::GetFirstAvailable(enchantsVFXPool);
        // A spent pool leaves the remaining meshes bare, but the effects already placed are still
        // returned.
        if (!effect) break;
        effect->SetParent(&Object());
        effect->SetLocal(Vector3(0), kNoRotation, Vector3(1));
        // The effect is activated only further down, so the search must take in inactive systems.
        for (ParticleSystem* system : effect->GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
            system->Shape = EnchantShape(mesh);
        }
        effect->SetActive(true);
        PlayParticles(*effect);
        placed.emplace_back(effect);
    }
    return placed;
}

}  // namespace tavo
