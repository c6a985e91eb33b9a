/*
 * Each frame moves the render scale by at most one step, judged by the average of the frames
 * before it, and then records the newest CPU time in a ring. Between the two thresholds the scale
 * holds still and no event is raised. Nothing happens until Init has taken a configuration and
 * adaptive scaling is on.
 */
#include "core/settings/dynamic_resolution_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/platform/frame_timing.h"
#include "engine/platform/screen.h"

namespace tavo {

void DynamicResolutionManager::Init(const std::shared_ptr<KeshServer::DynamicResolutionSettings>& config) {
    // A count below one would leave the ring empty, and Sample divides by its size.
    if (!config || config->NumFramesAvg < 1 || _Inited) return;
    AdaptiveResOn = config->Active;
    CapturedTimes.assign(std::min(config->NumFramesAvg, kMaxFramesAveraged), 0);
    ResolutionDecreaseThresholdms = config->ResolutionDecreaseThresholdms;
    ResolutionIncreaseThresholdms = config->ResolutionIncreaseThresholdms;
    scaleWidthIncrement = scaleHeightIncrement = config->ScalingStep;

    ScalingLimits = config->ScalingLimits;
    std::ranges::sort(ScalingLimits, std::greater(), &KeshServer::DPILimits::DPI);
    // With the highest density first, this finds the closest row at or below the screen's: of 400,
    // 300 and 200, a screen of 320 takes 300. If every row is denser, the default minimum stays.
    const auto row = std::ranges::find_if(ScalingLimits, [](const auto& limit) { return limit->DPI <= Screen::Dpi(); });
    if (row != ScalingLimits.end()) minResolutionWidthScale = minResolutionHeightScale = (*row)->MinScale;
    _Inited = true;
}

void DynamicResolutionManager::OnFrame() {
    if (!AdaptiveResOn || !_Inited) return;
    StepScale();
    Sample();
}

void DynamicResolutionManager::StepScale() {
    if (CPUAverage >= ResolutionDecreaseThresholdms) {
        // The last step is cut short at the limit: from 0.52 with a step of 0.05 and a minimum of
        // 0.5, the scale becomes 0.5.
        m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
        m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
    } else if (CPUAverage <= ResolutionIncreaseThresholdms) {
        m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
        m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
    } else {
        return;
    }
    OnResizeBuffers(Scale());
}

void DynamicResolutionManager::Sample() {
    const std::optional<FrameTiming> timing = LatestFrameTiming();
    if (!timing) {
        Log::Info("Skipping frame {}, didn't get enough frame timings.", m_frameCount);
        return;
    }
    // The count rises only with a stored sample, so a frame without timing leaves no gap in the
    // ring.
    CapturedTimes[m_frameCount++ % CapturedTimes.size()] = timing->CpuFrameTime;
    CPUAverage = std::reduce(CapturedTimes.begin(), CapturedTimes.end()) / static_cast<double>(CapturedTimes.size());
}

}  // namespace tavo
