/*
 * Reacts to single events around the town's HUD, such as an error, a press on the social button or
 * a visit to the arena. The social drawer closes by time: OnSocialButton notes when it opened, and
 * CheckOpenPanels hides it later, so the latter has to be called repeatedly. Widgets are fetched
 * at the moment of use, since the layout may change between calls.
 */
#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "engine/platform/config.h"
#include "engine/platform/links.h"
#include "engine/platform/local_settings.h"
#include "engine/time/clock.h"
#include "engine/ui/fade_group.h"
#include "protocol/messages/responses.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

constexpr float kToastFadeSeconds = 0.2f;
constexpr float kToastSeconds = 2;

Tween FadeToast(const Ref<ui::FadeGroup>& toast, float from, float to) {
    const auto setAlpha = [](ui::FadeGroup& group, float alpha) { group.Alpha = alpha; };
    return Tween::Value(from, to, kToastFadeSeconds, WeakBind(toast, setAlpha));
}

}  // namespace

void UiManager::HandleError(const KeshServer::ErrorResponse& error) {
    const IngameUiLayout& widgets = Widgets();
    // Ends the previous toast first, or two sequences would drive the same alpha at once.
    ErrorTween.Complete();
    SetText(widgets.ErrorText, error.ErrorDescription);
    // The toast takes 0.2 + 2 + 0.2 = 2.4 seconds in real time, so it also runs out while game
    // time stands still.
    ErrorTween = Tween::Sequence()
                     .Append(FadeToast(widgets.ErrorHolder, 0, 1))
                     .AppendInterval(kToastSeconds)
                     .Append(FadeToast(widgets.ErrorHolder, 1, 0))
                     .UseRealTime();
}

void UiManager::CheckRateUs() const {
    StaticManager& hub = *StaticManager::Instance();
    const auto& settings = KeshServer::OrEmpty(hub.SharedAppSettings).RateUsSettings;
    if ((settings && CurrentLevel == settings->InitialDisplayLevel) ||
        CurrentLevel == LocalSettings::GetInt(Constants::Prefs::RateUs::ShowAtLevel, -1)) {
        hub.ShowRateUsDialog();
    }
}

void UiManager::OnSocialButton() {
    // Only opening the drawer plays the sound and starts its time; a press that closes it ends
    // here.
    if (!ToggleShown(Widgets().TopSocialDrawer)) return;
    PlaySound(SFXSound::ButtonClick);
    DrawerOpenTime = Clock::Now();
}

void UiManager::CheckOpenPanels() const {
    // With a limit of 5, a drawer opened at 12 is hidden by the first check after 17.
    if (Clock::Now() - DrawerOpenTime > DrawerOpenLimit) SetShown(Widgets().TopSocialDrawer, false);
}

void UiManager::JoinDiscord() {
    const std::string& link = KeshServer::OrEmpty(StaticManager::Instance()->SharedAppSettings).DiscordLink;
    OpenLink(link.empty() ? Config::Text("CommunityLink") : link);
}

void UiManager::OnMarketLock() {
    if (Hints) Hints->ShowMarketLockInfo(SearchFor(&IngameUiLayout::MarketLock));
}

// Returns a search instead of the button itself: each call looks the button up in the layout of
// that moment, and gives null once the manager is gone or if the button is unset.
TownHints::TargetSearch UiManager::SearchFor(Ref<ui::Button> IngameUiLayout::* button) {
    return [manager = Ref(this), button]() -> ui::Rectangle* {
        const ui::Button* target = manager ? (manager->Widgets().*button).Get() : nullptr;
        return target ? &target->Area() : nullptr;
    };
}

void UiManager::GoToArena() {
    TavoSceneManager::Instance()->LoadArenaMain();
}

void UiManager::LeaveArena() {
    TavoSceneManager& scenes = *TavoSceneManager::Instance();
    if (scenes.ActiveScene == TavoScenes::ArenaMain) {
        scenes.LeaveArenaMain();
    } else {
        scenes.LeaveArenaDungeonGoToLobby();
    }
}

void UiManager::ShowArenaTopBar(bool arena) {
    // The screen may have turned by the time the player comes back, so both layouts follow.
    for (const IngameUiLayout* layout : LayoutMapper->Both()) {
        SetShown(layout->ArenaTopHolder, arena);
        SetShown(layout->TopButtonHolder, !arena);
    }
    CloseAll(GamePanel::None);
    SetSelectedTab();
}

}  // namespace tavo
