/*
 * Compares the hour with the state shown and, when they disagree, fades both lights and swaps the
 * lightmaps midway. OnFirstActive picks the starting state without a fade, DelayedInit then shows
 * its lightmaps, and only after that does OnFrame act. Buildings add to the lightmaps through
 * OnBuildingInit.
 */
#include "town/ambience/day_night_manager.h"

#include "base/scene_helpers.h"
#include "base/server_time.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace tavo {
namespace {

Light* LightBelow(const SceneObject& root, std::string_view name) {
    const SceneObject* object = KeshServer::Utilities::GetChildByName(root, name);
    return object ? object->Get<Light>() : nullptr;
}

}  // namespace

bool DayNightManager::IsNight() const {
    const bool oddHour = KeshServer::Utilities::UnixTimeStampToDateTime(Clock::UtcNow()).tm_hour % 2 == 1;
    // At 13 o'clock the hour is odd, so it is night; with Reverse set, the same hour is day.
    return oddHour != Reverse;
}

void DayNightManager::OnBuildingInit(std::vector<LightmapData> lightmaps) {
    // Callers extend a copy of the current set, so a longer one holds the old maps at their old
    // indexes, and one of equal length adds nothing.
    if (Lightmaps.size() < lightmaps.size()) Lightmaps = std::move(lightmaps);
}

StepRoutine DayNightManager::DelayedInit() {
    // Another component runs this routine.
    const Ref self(*this);
    co_await WaitEndOfFrame();
    if (self) ShowLightmaps(!Day);
    co_await WaitEndOfFrame();
    if (self) Inited = true;
}

void DayNightManager::OnFirstActive() {
    MainLight = LightBelow(Object(), "MainLight");
    BackLight = LightBelow(Object(), "BackLight");
    Day = !IsNight();
    if (Day) return;
    for (const Ref<Light>& light : {MainLight, BackLight}) {
        if (light) light->Tint = NightLight;
    }
}

void DayNightManager::OnFrame() {
    // Day and IsNight are opposites while the picture is right. When both are true, or both false,
    // the hour has turned.
    if (!Inited || Day != IsNight()) return;
    Day = !Day;
    for (const Ref<Light>& light : {MainLight, BackLight}) {
        const auto setTint = [](Light& target, Color tint) { target.Tint = tint; };
        if (light) Tween::To(*light, &Light::Tint, setTint, Day ? DayLight : NightLight, kFadeSeconds);
    }
    // Day has been flipped by now, so this binds true for nightfall. The switch comes at 30 of the
    // 60 seconds.
    Tween::DelayedCall(kFadeSeconds / 2, WeakBind(this, &DayNightManager::ShowLightmaps, !Day));
}

void DayNightManager::ShowLightmaps(bool show) const {
    EngineState<SceneLightmaps>().Set(show ? Lightmaps : std::vector<LightmapData>());
}

}  // namespace tavo
