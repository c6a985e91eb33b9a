/*
 * After each frame, places the main light's red between its day and night values and blends four
 * sky colours to match.
 */
#include "town/ambience/sky_cycle.h"

#include "town/ambience/day_night_manager.h"

namespace tavo {

void SkyCycle::OnAfterFrame() {
    const auto* cycle = Object().Get<DayNightManager>();
    auto* atmosphere = Object().Get<Atmosphere>();
    if (!cycle || !cycle->MainLight || !atmosphere) return;

    const float darkness = InverseLerp(cycle->DayLight.R, cycle->NightLight.R, cycle->MainLight->Tint.R);
    const Ambience& nearer = darkness < 0.5f ? Day : Night;
    Ambience& air = atmosphere->Air;
    for (Color Ambience::* color : {&Ambience::SkyLight, &Ambience::GroundLight, &Ambience::Zenith, &Ambience::Haze}) {
        // At darkness 0.25 the weight is 0.5, midway from Twilight to Day. At 0.5 it is 0, so the
        // switch of `nearer` does not show.
        air.*color = Lerp(Twilight.*color, nearer.*color, std::abs(darkness * 2 - 1));
    }
    air.LampsLit = EngineState<SceneLightmaps>().Get().empty() ? 0 : 1;
}

}  // namespace tavo
