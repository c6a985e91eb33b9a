/*
 * Swaps distant meshes for flat cards that show a picture of them. For each planned view
 * BillboardStage walks the enabled billboards; the first view decides who gets a card, and Prepare
 * reserves a tile and marks it for capture. TakePictures fills the marked tiles before drawing. A
 * billboard holds a tile exactly while it is shown, and DropPicture is the way back to the mesh.
 */
#include "engine/render/billboards/billboard.h"

#include "engine/render/components/render_stage.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// Of the view's height; no more than that at which a mesh has given way to its coarse twin.
constexpr float kBillboardShare = 0.11f;
// Spreads the cost when many billboards need a picture at once; the rest wait for later frames.
constexpr int kCapturesPerFrame = 4;
constexpr double kDeferredSeconds = 0.5;
// Cosines of the angle between a picture and the view. Beyond 3 degrees it is taken anew when its turn comes; beyond 8
// the difference would show, so the mesh is drawn until then.
constexpr float kFreshCosine = 0.9986f;
constexpr float kUsableCosine = 0.9903f;

}  // namespace

void Billboard::Initialise() {
    initialised_ = true;
    initialiseAt_ = -1;
}

void Billboard::InitialiseLater() {
    DropPicture();
    initialised_ = false;
    initialiseAt_ = Clock::PreciseRealNow() + kDeferredSeconds;
}

// Clearing awaitsCapture_ with the tile matters, as TakePictures would otherwise draw into a tile
// that is no longer held. The mesh's normal shadow mode returns here too, for it was set to
// shadows only.
void Billboard::DropPicture() {
    if (!IsShown()) return;
    EngineState<BillboardStage>().atlas_.Release(std::exchange(tile_, kNoTile));
    awaitsCapture_ = false;
    if (Source) Source->SetShadows(ShadowCasting::On);
}

void Billboard::Measure() {
    if (!Source) return;
    DropPicture();
    measured_ = true;
    card_.WorldBounds = Source->WorldBounds();
    card_.Custom.z = card_.WorldBounds.Min.y;
    // Half the diagonal, so the sphere holds the box at any angle: a box of 3 by 4 by 12 gives
    // 6.5.
    radius_ = glm::length(card_.WorldBounds.Size()) / 2;
}

void Billboard::OnEnable() {
    EngineState<BillboardStage>().billboards_.Add(*this);
}

void Billboard::OnDisable() {
    DropPicture();
    EngineState<BillboardStage>().billboards_.Remove(*this);
}

// Both callbacks keep this, so the stage must stay at its address for as long as RenderStage can
// call them.
BillboardStage::BillboardStage() {
    auto& stage = EngineState<RenderStage>();
    stage.OnView.Add([this](const PlannedView& view) { Plan(view); });
    stage.BeforeDrawing.Add([this] { TakePictures(); });
}

void BillboardStage::Plan(const PlannedView& view) {
    const Frustum frustum(view.Eye.ViewProjection());
    const float halfHeightAtEye = view.Eye.HalfHeightAt(0);
    // Half the view's height grows in a straight line with distance. If it is 0 at the eye and 0.5
    // at distance 1, it is 20 at distance 40, and a radius below 0.11 * 20 = 2.2 qualifies for a
    // picture.
    const float slope = view.Eye.HalfHeightAt(1) - halfHeightAtEye;
    const double now = Clock::PreciseRealNow();
    if (view.Index == 0) capturesLeft_ = kCapturesPerFrame;

    billboards_.ForEach([&](Billboard& billboard) {
        if (billboard.initialiseAt_ >= 0 && now >= billboard.initialiseAt_) billboard.Initialise();
        if (!billboard.initialised_ || !billboard.Source) return;
        if (!billboard.measured_) billboard.Measure();

        const Vector3 way = billboard.card_.WorldBounds.Centre() - view.Eye.Position;
        const float distance = glm::length(way);
        const bool wanted = distance > billboard.MinDistance &&
                            billboard.radius_ < kBillboardShare * (halfHeightAtEye + slope * distance) &&
                            frustum.Touches(billboard.card_.WorldBounds) &&
                            (view.Layers & MaskOf(billboard.Source->Object().Layer())) != 0;
        if (view.Index == 0 && !(wanted && Prepare(billboard, way / distance))) billboard.DropPicture();

        if (!billboard.IsShown()) return;
        // The mode stays on the renderer, so each view has to set it: the first shows the card,
        // later ones the real mesh.
        billboard.Source->SetShadows(view.Index == 0 ? ShadowCasting::ShadowsOnly : ShadowCasting::On);
        if (view.Index == 0) view.Extras.push_back(&billboard.card_);
    });
}

bool BillboardStage::Prepare(Billboard& billboard, Vector3 direction) {
    const float likeness = billboard.IsShown() ? glm::dot(direction, billboard.seenAlong_) : 0;
    // At 5 degrees the cosine is 0.9962: the picture is retaken if a capture is left and kept
    // otherwise. At 10 degrees it is 0.9848, so without a capture the result is false and Plan
    // drops the picture. No picture counts as 0.
    if (likeness >= kFreshCosine || capturesLeft_ == 0) return likeness >= kUsableCosine;

    --capturesLeft_;
    if (!billboard.IsShown()) billboard.tile_ = atlas_.Take();
    billboard.seenAlong_ = direction;
    billboard.awaitsCapture_ = true;
    Drawable& card = billboard.card_;
    card.ToWorld = ComposeMatrix(card.WorldBounds.Centre(), LookRotation(direction), Vector3(billboard.radius_));
    atlas_.Dress(card, billboard.tile_);
    return true;
}

void BillboardStage::TakePictures() {
    billboards_.ForEach([this](Billboard& billboard) {
        // The exchange clears the mark even when Source is gone.
        if (!std::exchange(billboard.awaitsCapture_, false) || !billboard.Source) return;
        atlas_.Capture(billboard.tile_, billboard.Source->Placed(), billboard.radius_,
                       LookRotation(billboard.seenAlong_));
    });
}

}  // namespace tavo
