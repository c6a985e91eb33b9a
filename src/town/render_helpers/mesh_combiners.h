#pragma once

#include <vector>

#include "engine/render/components/mesh_renderer.h"

// Components that merge the meshes below their object into one, with a sub-mesh for each material name. A part without
// exactly one material for each of its sub-meshes is left out.
namespace tavo {

/// Merges when first active, and destroys the parts. Meant for an unturned top object without a mesh of its own.
class MeshCombiner : public Component {
public:
    void OnFirstActive() override;
};

/// Merges on request, and only hides the parts.
class PartsCombiner : public Component {
public:
    std::vector<Ref<SceneObject>> ExcludedGO;  ///< The first mesh on or below each stays as it is.
    std::vector<Ref<MeshRenderer>> ExcludedMeshFilters;

    void CombineParts();
    /// Does nothing: a combined mesh is made anew in each run.
    void SaveMesh() {}
};

}  // namespace tavo
