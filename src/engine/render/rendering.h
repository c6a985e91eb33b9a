#pragma once

#include "engine/render/frame/frame_planner.h"
#include "engine/render/picture.h"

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

/// The best picture whatever it costs: the cameras draw twice as wide and high, on top of the smoothing of edges.
void SetSupersampled(bool on);
bool IsSupersampled();

}  // namespace tavo::Rendering
