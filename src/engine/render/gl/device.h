#pragma once

#include <memory>
#include <span>

#include "engine/render/frame/frame_plan.h"
#include "engine/render/overlay.h"
#include "engine/render/picture.h"
#include "engine/render/render_quality.h"

namespace tavo::gl {

/// Owns every OpenGL object of the renderer. A context must be current from its making to its end.
class Device {
public:
    Device();
    ~Device();

    /// `wanted` as far as this context offers it. The first shortfall is logged.
    RenderQuality Offered(const RenderQuality& wanted);

    /// Draws the views at `sceneSize` with `samples` to a pixel (as offered), smooths and stretches them to
    /// `frameSize`, and lays the overlay on top.
    void DrawFrame(std::span<const ViewPlan> views, const OverlayList& overlay, glm::ivec2 sceneSize,
                   glm::ivec2 frameSize, int samples = 1);
    /// Copies the last frame to `place` in the window.
    void Present(const Rect& place) const;
    Picture ReadFrame() const;

    /// Draws one view apart from the frame, without smoothing.
    Picture DrawPicture(const ViewPlan& view, glm::ivec2 size);

private:
    struct Objects;

    std::unique_ptr<Objects> objects_;
};

}  // namespace tavo::gl
