#pragma once

#include <optional>

namespace tavo {

/// What one frame cost, in milliseconds.
struct FrameTiming {
    double CpuFrameTime = 0;  ///< Updating and issuing the drawing, without the wait for the display.
    double GpuFrameTime = 0;  ///< Presenting, during which the driver finishes the drawing.
};

/// The last frame that the window showed; none before the first.
std::optional<FrameTiming> LatestFrameTiming();
void ReportFrameTiming(FrameTiming timing);

}  // namespace tavo
