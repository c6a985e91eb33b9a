/*
 * Plans a frame from what is registered in the RenderStage. Plan() first gathers the overlay,
 * settles the renderers and orders the cameras, then fills one ViewPlan for each camera. For each
 * view the lighting and the extras are gathered anew, and the ViewPlanner is handed this object as
 * the source of its drawables, which it reaches through Collect().
 */
#include "engine/render/frame/frame_planner.h"

#include <algorithm>
#include <functional>

#include "engine/render/components/atmosphere.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/render_stage.h"
#include "engine/time/clock.h"

namespace tavo {

void FramePlanner::Plan(const ShadowQuality& shadows) {
    shadows_ = shadows;
    overlay_.Clear();
    EngineState<Overlay>().OnDraw(overlay_);

    // Once for all views, and before any of them, because Collect() relies on the bounds that this
    // refreshes.
    EngineState<RenderStage>().Renderers.Settle();
    FindCameras();
    // It never shrinks, so the plans keep their lists' memory; Views() leaves out those beyond the
    // current cameras.
    if (views_.size() < cameras_.size()) views_.resize(cameras_.size());
    for (size_t index = 0; index < cameras_.size(); ++index) PlanView(index);
}

FrameStatistics FramePlanner::Statistics() const {
    FrameStatistics total{static_cast<int>(overlay_.Batches().size()), std::ssize(overlay_.Indices()) / 3};
    for (const ViewPlan& view : Views()) {
        // The sky counts as one more draw call.
        if (view.Clear == CameraClear::Sky) ++total.DrawCalls;
        for (const std::vector<DrawCall>* calls : {&view.Shadows, &view.Opaque, &view.Transparent}) {
            // A call of 36 indices and 10 instances adds 12 * 10 = 120 triangles.
            total.DrawCalls += static_cast<int>(calls->size());
            for (const DrawCall& call : *calls)
                total.Triangles += int64_t{call.Range.IndexCount / 3} * call.InstanceCount;
        }
    }
    return total;
}

void FramePlanner::FindCameras() {
    cameras_.clear();
    EngineState<RenderStage>().Cameras.ForEach([this](const Camera& camera) {
        if (camera.Viewport.IsEmpty()) return;
        // Keeps depths rising, with equals in the order visited: after 0 and 1, another 0 goes
        // between them.
        cameras_.insert(std::ranges::upper_bound(cameras_, camera.Depth, std::less(), &Camera::Depth), &camera);
    });
}

void FramePlanner::FindLighting(LayerMask layers) {
    // Light::AddTo() compares with what is already there, so the last view's sun and shadow
    // strength must be gone before the lights are added.
    lighting_.Air = {};
    lighting_.Sun = {};
    lighting_.ShadowStrength = 0;
    lighting_.Fills.clear();
    lighting_.Points.clear();
    auto& stage = EngineState<RenderStage>();
    stage.Atmospheres.ForEach([&](const Atmosphere& atmosphere) {
        // Each match replaces the one before; with none, the default Air set above remains.
        if (atmosphere.Layers & layers) lighting_.Air = atmosphere.Air;
    });
    stage.Lights.ForEach([&](const Light& light) {
        if (light.Layers & layers) light.AddTo(lighting_);
    });
}

void FramePlanner::PlanView(size_t index) {
    const Camera& camera = *cameras_[index];
    const Viewpoint eye = camera.GetViewpoint();
    ViewPlan& view = views_[index];
    view.Viewport = camera.Viewport;
    view.Clear = camera.Clear;
    view.Background = camera.Background;
    view.Layers = camera.Layers;
    view.ShadowSettings = shadows_;

    extras_.clear();
    // Listeners fill extras_ here, before the planner runs, since Collect() reads it.
    EngineState<RenderStage>().OnView(PlannedView{index, eye, camera.Layers, extras_});
    FindLighting(camera.Layers);
    planner_.Plan(eye, lighting_, *this, Clock::Now(), view);
}

void FramePlanner::Collect(const Frustum& frustum, LayerMask layers, std::vector<const Drawable*>& found) {
    EngineState<RenderStage>().Renderers.Collect(frustum, layers, found);
    // Extras are tested against the frustum but not against `layers`, which the listeners were
    // given in the PlannedView.
    for (const Drawable* extra : extras_) {
        if (extra->Geometry && frustum.Touches(extra->WorldBounds)) found.push_back(extra);
    }
}

}  // namespace tavo
