/*
 * Keeps a Drawable for each renderer and brings it up to date on request. A running renderer is
 * listed in the RendererGrid, and a move or a new mesh unsettles it there, so that the grid's next
 * Settle() calls Placed() again. Placed() sets the matrix and leaves the bounds, and the pose of a
 * skinned mesh, to the virtual Place().
 */
#include "engine/render/components/mesh_renderer.h"

#include <utility>

#include "engine/render/components/render_stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : drawable_{.Geometry = std::move(mesh), .Materials = std::move(materials)} {}

MeshRenderer::MeshRenderer(const MeshRenderer& original)
    : Component(original), ForceRenderingOff(original.ForceRenderingOff), drawable_(original.drawable_) {
    // ownsMaterials_ is still false in the copy, so this clones the materials; otherwise a change
    // to one renderer's own materials would show on the other.
    if (original.ownsMaterials_) OwnMaterials();
}

void MeshRenderer::OnEnable() {
    EngineState<RenderStage>().Renderers.Add(*this);
}

void MeshRenderer::OnDisable() {
    EngineState<RenderStage>().Renderers.Remove(*this);
}

void MeshRenderer::OnTransformChanged() {
    if (IsRunning()) EngineState<RenderStage>().Renderers.Unsettle(*this);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    drawable_.Geometry = std::move(mesh);
    // Another mesh has other bounds, so the grid must place the renderer again just as after a
    // move.
    OnTransformChanged();
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    drawable_.Materials = std::move(materials);
    // These may be shared with others, so the next OwnMaterials() has to copy again.
    ownsMaterials_ = false;
}

const std::vector<MaterialPtr>& MeshRenderer::OwnMaterials() {
    if (std::exchange(ownsMaterials_, true)) return drawable_.Materials;
    for (MaterialPtr& material : drawable_.Materials) {
        if (material) material = std::make_shared<Material>(*material);
    }
    return drawable_.Materials;
}

void MeshRenderer::SetDistanceRange(float min, float max) {
    drawable_.MinDistance = min;
    drawable_.MaxDistance = max;
}

const Drawable& MeshRenderer::Placed() {
    drawable_.ToWorld = Object().WorldMatrix();
    // Emptied first, because the skinned Place() only adds to the bounds and a renderer without a
    // mesh must end up with none.
    drawable_.WorldBounds = {};
    if (drawable_.Geometry) Place(drawable_);
    return drawable_;
}

void MeshRenderer::Place(Drawable& drawable) const {
    drawable.WorldBounds = drawable.Geometry->LocalBounds().Transformed(drawable.ToWorld);
}

void SkinnedMeshRenderer::Place(Drawable& drawable) const {
    const Mesh& mesh = *drawable.Geometry;
    const std::vector<Matrix4>& bindPoses = mesh.Data().BindPoses;
    if (bindPoses.empty()) MeshRenderer::Place(drawable);
    // Without bind poses this empties the pose, and the mesh is drawn rigid with the bounds just
    // set.
    drawable.Pose.resize(bindPoses.size());
    for (size_t bone = 0; bone < bindPoses.size(); ++bone) {
        const bool present = bone < Bones.size() && Bones[bone];
        drawable.Pose[bone] = present ? Bones[bone]->WorldMatrix() * bindPoses[bone] : drawable.ToWorld;
        drawable.WorldBounds.Include(mesh.BoneBounds()[bone].Transformed(drawable.Pose[bone]));
    }
}

}  // namespace tavo
