#pragma once

#include "engine/render/billboards/billboard_atlas.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/component_list.h"

namespace tavo {

struct PlannedView;

/// Shows a picture in place of a mesh that is small on screen. The picture is lit and shadowed like the mesh, which
/// goes on casting its shadow, and it is taken anew as the camera moves round. Does nothing until it is initialised.
class Billboard : public Component, private NotCopied {
public:
    Ref<MeshRenderer> Source;
    float MinDistance = 0;  ///< Nearer to the camera than this the mesh always shows.

    void Initialise();
    /// Forgets the initialisation, and makes it by itself in a moment.
    void InitialiseLater();
    /// The mesh's colours have changed.
    void DropPicture();
    /// Takes the mesh's place and size anew.
    void Measure();

    /// Whether the picture stood in for the mesh in the last frame that was planned.
    bool IsShown() const { return tile_ != kNoTile; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { measured_ = false; }

private:
    friend class BillboardStage;

    static constexpr int kNoTile = -1;

    bool initialised_ = false;
    bool measured_ = false;
    double initialiseAt_ = -1;  ///< In real time; negative for never.
    float radius_ = 0;
    int tile_ = kNoTile;
    Vector3 seenAlong_{0};  ///< The direction in which the picture was taken.
    bool awaitsCapture_ = false;
    Drawable card_{.Shadows = ShadowCasting::Off};
};

/// Chooses between mesh and picture for the first view of each frame, and takes the pictures when a frame is really
/// drawn. Reached through EngineState.
class BillboardStage {
public:
    BillboardStage();

private:
    friend class Billboard;

    void Plan(const PlannedView& view);
    /// Whether it has a picture that is good enough for a look along `direction`.
    bool Prepare(Billboard& billboard, Vector3 direction);
    void TakePictures();

    ComponentList<Billboard> billboards_;
    BillboardAtlas atlas_;
    int capturesLeft_ = 0;
};

}  // namespace tavo
