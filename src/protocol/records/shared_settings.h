#pragma once

#include <memory>

#include "protocol/records/values.h"

namespace tavo::KeshServer {

/// The smallest render scale allowed on screens of at least a density.
struct DPILimits {
    float DPI = 0;
    float MinScale = 0;

    void Fields(auto& field) {
        field("DPI", DPI);
        field("MinScale", MinScale);
    }
};

struct DynamicResolutionSettings {
    bool Active = false;
    Nullable<List<DPILimits>> ScalingLimits;
    float ResolutionDecreaseThresholdms = 0;  ///< A frame time.
    float ResolutionIncreaseThresholdms = 0;  ///< A frame time.
    float ScalingStep = 0;
    int NumFramesAvg = 0;  ///< How many frames are averaged.

    void Fields(auto& field) {
        field("Active", Active);
        field("ScalingLimits", ScalingLimits);
        field("ResolutionDecreaseThresholdms", ResolutionDecreaseThresholdms);
        field("ResolutionIncreaseThresholdms", ResolutionIncreaseThresholdms);
        field("ScalingStep", ScalingStep);
        field("NumFramesAvg", NumFramesAvg);
    }
};

struct RateUsDialogSettings {
    int InitialDisplayLevel = 0;  ///< The player level at which a rating is first asked for.
    int ShowAgainAfter = 0;       ///< In levels.

    void Fields(auto& field) {
        field("InitialDisplayLevel", InitialDisplayLevel);
        field("ShowAgainAfter", ShowAgainAfter);
    }
};

/// The server-wide settings, sent once at sign-in.
struct SharedSettings {
    int SecsPerTick = 0;  ///< The length of the town's resource tick.
    int AuctionsMaxHours = 0;
    int VersionNumber = 0;
    int AHRequiredLevel = 0;  ///< The player level that unlocks the market.
    std::shared_ptr<DynamicResolutionSettings> DynamicResSettings;
    std::shared_ptr<RateUsDialogSettings> RateUsSettings;
    NullableText DiscordLink;

    void Fields(auto& field) {
        field("SecsPerTick", SecsPerTick);
        field("AuctionsMaxHours", AuctionsMaxHours);
        field("VersionNumber", VersionNumber);
        field("AHRequiredLevel", AHRequiredLevel);
        field("DynamicResSettings", DynamicResSettings);
        field("RateUsSettings", RateUsSettings);
        field("DiscordLink", DiscordLink);
    }
};

}  // namespace tavo::KeshServer
