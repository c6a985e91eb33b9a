#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/instanced_manager.h"
#include "engine/core/event.h"
#include "protocol/records/shared_settings.h"

namespace tavo {

/// Keeps the frame rate up on weak devices: steps the render scale down while frames are slow, and up again.
class DynamicResolutionManager : public InstancedManager<DynamicResolutionManager> {
public:
    /// The most frames that are averaged, whatever the server asks for.
    static constexpr int kMaxFramesAveraged = 10'000;

    KeshServer::List<KeshServer::DPILimits> ScalingLimits;  ///< Highest density first.
    float ResolutionDecreaseThresholdms = 0;
    float ResolutionIncreaseThresholdms = 0;
    std::vector<double> CapturedTimes = std::vector<double>(10);  ///< A ring of CPU frame times, in ms.
    double CPUAverage = 0;                                        ///< Of the whole ring, unwritten slots included.
    bool AdaptiveResOn = false;

    /// The buffers are to be resized to this scale: in every frame whose average lies outside the thresholds.
    Event<float> OnResizeBuffers;

    /// Takes the first configuration that averages at least one frame, and no other.
    void Init(const std::shared_ptr<KeshServer::DynamicResolutionSettings>& config);
    void SwitchAdaptiveRes() { AdaptiveResOn = !AdaptiveResOn; }

    /// Of width and height alike.
    float Scale() const { return scale_; }

    void OnFrame() override;

private:
    static constexpr float kMaxScale = 1;

    void StepScale();
    void Sample();

    float minScale_ = 0.5f;
    float scaleIncrement_ = 0.05f;
    float scale_ = kMaxScale;
    uint32_t frameCount_ = 0;
    bool inited_ = false;
};

}  // namespace tavo
