#pragma once

#include "engine/render/components/atmosphere.h"

namespace tavo {

/// Makes the Atmosphere of its object follow the DayNightManager there: the sky goes with the main light, by way of
/// twilight, and the windows shine while the lightmaps do.
class SkyCycle : public Component {
public:
    Ambience Day;
    Ambience Twilight;
    Ambience Night;

    void OnAfterFrame() override;
};

}  // namespace tavo
