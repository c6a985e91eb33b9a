#include "core/settings/dynamic_resolution_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/platform/frame_timing.h"
#include "engine/platform/screen.h"

namespace tavo {

void DynamicResolutionManager::Init(const std::shared_ptr<KeshServer::DynamicResolutionSettings>& config) {
    if (!config || config->NumFramesAvg < 1 || inited_) return;
    AdaptiveResOn = config->Active;
    CapturedTimes.assign(std::min(config->NumFramesAvg, kMaxFramesAveraged), 0);
    ResolutionDecreaseThresholdms = config->ResolutionDecreaseThresholdms;
    ResolutionIncreaseThresholdms = config->ResolutionIncreaseThresholdms;
    scaleIncrement_ = config->ScalingStep;

    ScalingLimits = config->ScalingLimits;
    std::ranges::sort(ScalingLimits, std::greater(), &KeshServer::DPILimits::DPI);
    const auto row = std::ranges::find_if(ScalingLimits, [](const auto& limit) { return limit->DPI <= Screen::Dpi(); });
    if (row != ScalingLimits.end()) minScale_ = (*row)->MinScale;
    inited_ = true;
}

void DynamicResolutionManager::OnFrame() {
    if (!AdaptiveResOn || !inited_) return;
    StepScale();
    Sample();
}

void DynamicResolutionManager::StepScale() {
    if (CPUAverage >= ResolutionDecreaseThresholdms) {
        scale_ = std::max(minScale_, scale_ - scaleIncrement_);
    } else if (CPUAverage <= ResolutionIncreaseThresholdms) {
        scale_ = std::min(kMaxScale, scale_ + scaleIncrement_);
    } else {
        return;
    }
    OnResizeBuffers(scale_);
}

void DynamicResolutionManager::Sample() {
    const std::optional<FrameTiming> timing = LatestFrameTiming();
    if (!timing) {
        Log::Info("Skipping frame {}, didn't get enough frame timings.", frameCount_);
        return;
    }
    CapturedTimes[frameCount_++ % CapturedTimes.size()] = timing->CpuFrameTime;
    CPUAverage = std::reduce(CapturedTimes.begin(), CapturedTimes.end()) / static_cast<double>(CapturedTimes.size());
}

}  // namespace tavo
