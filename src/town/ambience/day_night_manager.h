#pragma once

#include <vector>

#include "base/instanced_manager.h"
#include "engine/render/components/light.h"
#include "engine/render/lightmaps/lightmaps.h"
#include "town/buildings/town_links.h"

namespace tavo {

/// Turns day to night and back with every hour of the device's clock: the lights fade, and halfway the buildings'
/// lightmaps are switched.
class DayNightManager : public InstancedManager<DayNightManager>, public DaylightSetUp {
public:
    static constexpr float kFadeSeconds = 60;

    bool Reverse = false;  ///< Makes the even hours night.
    Color DayLight;
    Color NightLight;
    Ref<Light> MainLight;  ///< Found below the manager, like BackLight.
    Ref<Light> BackLight;
    bool Day = true;                      ///< What is shown, or being faded to.
    std::vector<LightmapData> Lightmaps;  ///< Of all buildings so far.
    bool Inited = false;                  ///< Set by DelayedInit; until then nothing fades.

    bool IsNight() const;
    /// Keeps the longest set that it is given.
    void OnBuildingInit(std::vector<LightmapData> lightmaps);
    StepRoutine DelayedInit() override;

    void OnFirstActive() override;
    void OnFrame() override;

private:
    void ShowLightmaps(bool show) const;
};

}  // namespace tavo
