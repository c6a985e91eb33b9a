#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace tavo {

/// Draws a mesh at its object's place. Those with the same mesh and equal materials share a draw call.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}
    MeshRenderer(const MeshRenderer& original);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    const MeshPtr& GetMesh() const { return drawable_.Geometry; }
    void SetMesh(MeshPtr mesh);

    /// One for each sub-mesh. Changing one of them changes every renderer that shares it.
    const std::vector<MaterialPtr>& SharedMaterials() const { return drawable_.Materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    /// This renderer's own copies, made on the first request.
    const std::vector<MaterialPtr>& OwnMaterials();

    /// Multiplies the colour of every material.
    Color Tint() const { return drawable_.Tint; }
    void SetTint(Color tint) { drawable_.Tint = tint; }
    /// What the game's own shaders read as `iCustom`.
    void SetCustom(Vector4 custom) { drawable_.Custom = custom; }
    ShadowCasting Shadows() const { return drawable_.Shadows; }
    void SetShadows(ShadowCasting shadows) { drawable_.Shadows = shadows; }
    /// Nearer to the camera than `min`, or farther than `max`, it is not drawn.
    void SetDistanceRange(float min, float max);
    /// Nearer to the camera than this it keeps all its detail.
    void SetFineDistance(float distance) { drawable_.FineDistance = distance; }

    /// Empty without a mesh.
    Bounds WorldBounds() { return Placed().WorldBounds; }
    /// What is to be drawn, brought up to date.
    const Drawable& Placed();

    bool ForceRenderingOff = false;  ///< Hides it, shadow and all, without disabling it.

protected:
    /// Sets the drawable's matrices and bounds; it has a mesh.
    virtual void Place(Drawable& drawable) const;
    /// Whether its bounds can change while its object stands still.
    virtual bool ChangesShape() const { return GetMesh() && GetMesh()->IsDynamic(); }

private:
    friend class RendererGrid;

    Drawable drawable_;
    bool ownsMaterials_ = false;
};

/// Draws a mesh that is bent by bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// One for each bind pose of the mesh. What hangs on a missing bone stays at rest.
    std::vector<Ref<SceneObject>> Bones;

protected:
    void Place(Drawable& drawable) const override;
    bool ChangesShape() const override { return true; }
};

}  // namespace tavo
