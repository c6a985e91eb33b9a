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

    /// The buffers are to be resized to these scales: in every frame whose average lies outside the thresholds.
    Event<Vector2> OnResizeBuffers;

    /// Takes the first configuration that averages at least one frame, and no other.
    void Init(const std::shared_ptr<KeshServer::DynamicResolutionSettings>& config);
    void SwitchAdaptiveRes() { AdaptiveResOn = !AdaptiveResOn; }

    /// Of the width and of the height, which move together.
    Vector2 Scale() const { return {m_widthScale, m_heightScale}; }

    void OnFrame() override;

private:
    void StepScale();
    void Sample();

    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.5f;
    float minResolutionHeightScale = 0.5f;
    float scaleWidthIncrement = 0.05f;
    float scaleHeightIncrement = 0.05f;
    float m_widthScale = 1;
    float m_heightScale = 1;
    uint32_t m_frameCount = 0;  ///< Samples taken so far.
    bool _Inited = false;
};

}  // namespace tavo
