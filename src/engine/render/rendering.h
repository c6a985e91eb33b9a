#pragma once

#include "engine/render/frame/frame_planner.h"
#include "engine/render/picture.h"
#include "engine/render/render_quality.h"

// Draws the scene as it is now; see docs/rendering.md. Nothing is planned or drawn unless one of these is called.
namespace tavo::Rendering {

/// Culls and batches a frame without drawing it. Needs no graphics context.
FrameStatistics PlanFrame();

/// Draws a frame into the window's back buffer.
void DrawToWindow();

/// Draws a frame, interface and all, at the screen's size. Needs no window. Throws DisplayError.
Picture Screenshot();

/// Draws one planned view on its own, without smoothing. Throws DisplayError.
Picture DrawPicture(const ViewPlan& view, Vector2Int size);

/// The cameras draw at these fractions of the screen's width and height; the interface stays sharp.
void SetBufferScale(Vector2 scale);
Vector2 BufferScale();

/// What the cameras' pictures may cost; a frame draws with as much of it as the graphics driver offers.
void SetQuality(const RenderQuality& quality);
const RenderQuality& Quality();

}  // namespace tavo::Rendering
