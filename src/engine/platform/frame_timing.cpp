/*
 * Keeps the last reported frame timing in the engine's state for others to read; there is none
 * before the first report.
 */
#include "engine/platform/frame_timing.h"

#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct FrameTimings {
    std::optional<FrameTiming> Latest;
};

}  // namespace

std::optional<FrameTiming> LatestFrameTiming() {
    return EngineState<FrameTimings>().Latest;
}

void ReportFrameTiming(FrameTiming timing) {
    EngineState<FrameTimings>().Latest = timing;
}

}  // namespace tavo
