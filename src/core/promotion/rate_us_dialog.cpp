/*
 * Thanks the player for a rating and closes half a second later, going to the store first when it
 * was four stars or more. Both ways out write the same setting, the level at which to ask again:
 * -1 after a rating, a later level after a reminder.
 */
#include "core/promotion/rate_us_dialog.h"

#include <ranges>

#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"
#include "engine/platform/local_settings.h"
#include "engine/time/tween.h"

namespace tavo {
namespace {

constexpr float kThanksSeconds = 0.5f;
constexpr int kFewestStarsForStore = 4;
constexpr int kNoReminder = -1;

}  // namespace

void RateUsDialog::OnStarPress(int index) {
    MainText->Object().SetActive(false);
    ThankYouText->Object().SetActive(true);
    for (const Ref<ui::Button>& star : StarButtons | std::views::take(index)) star->SetInteractable(false);
    LocalSettings::SetInt(Constants::Prefs::RateUs::ShowAtLevel, kNoReminder);
    Tween::DelayedCall(kThanksSeconds, WeakBind(this, &RateUsDialog::Close, index));
}

void RateUsDialog::Close(int stars) {
    if (stars >= kFewestStarsForStore) StaticManager::Instance()->GoToStore();
    Object().SetActive(false);
}

void RateUsDialog::OnRemindMeLater() {
    const StaticManager& hub = *StaticManager::Instance();
    const int level = hub.PlayerLevel().Level;
    const int levelsToWait = OrEmpty(OrEmpty(hub.SharedAppSettings).RateUsSettings).ShowAgainAfter;
    // At level 10 with a wait of 5 this stores 15; a huge wait from the settings stops at the
    // integer limit instead of overflowing.
    LocalSettings::SetInt(Constants::Prefs::RateUs::ShowAtLevel, SaturatingAdd(level, levelsToWait));
    Object().SetActive(false);
}

}  // namespace tavo
