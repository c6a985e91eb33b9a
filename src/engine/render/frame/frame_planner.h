#pragma once

#include <span>
#include <vector>

#include "engine/render/frame/view_planner.h"
#include "engine/render/overlay.h"

namespace tavo {

class Camera;

/// What a frame asks of the graphics card, shadow pass and interface included.
struct FrameStatistics {
    int DrawCalls = 0;
    int64_t Triangles = 0;
};

/// Turns the running cameras, lights and renderers into the plans of a frame. It keeps its memory.
class FramePlanner : private DrawableSource {
public:
    void Plan(const ShadowQuality& shadows = {});

    std::span<const ViewPlan> Views() const { return std::span(views_).first(cameras_.size()); }
    const OverlayList& Interface() const { return overlay_; }
    FrameStatistics Statistics() const;

private:
    void FindCameras();
    void FindLighting(LayerMask layers);
    void PlanView(size_t index);
    void Collect(const Frustum& frustum, LayerMask layers, std::vector<const Drawable*>& found) override;

    std::vector<const Camera*> cameras_;
    std::vector<const Drawable*> extras_;
    std::vector<ViewPlan> views_;
    Lighting lighting_;
    ShadowQuality shadows_;
    ViewPlanner planner_;
    OverlayList overlay_;
};

}  // namespace tavo
