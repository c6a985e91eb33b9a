/*
 * Shows hints as messages arrive, panels open or callers ask for them. Most go through Show, which
 * starts ShowHint as a routine that waits, checks that the target can be found and then makes a
 * bubble. The profile hint waits for its button instead and makes a blocking bubble, whose tap
 * leads on to the name and avatar hints. Values in LocalSettings limit how often the stored hints
 * come, and they are written when a hint is started, not when its bubble appears.
 */
#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "engine/platform/local_settings.h"
#include "town_ui/tutorial/hint_targets.h"
#include "town_ui/tutorial/tutorial_manager.h"
#include "town_ui/tutorial/tutorial_pop_up.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

namespace HintKeys = Constants::Prefs::Tutorial;
using KeshServer::OrEmpty;

constexpr float kHintDelay = 0.4f;
constexpr float kBriefHintSeconds = 2;
constexpr int kProfileHintLevel = 2;
constexpr int kMostMarketLockHints = 2;

/// True unless `key` reads 1, which it does afterwards.
bool IsFirstTime(std::string_view key) {
    // Asking uses up the one showing, so call this after the other conditions have passed.
    if (LocalSettings::GetInt(key) == 1) return false;
    LocalSettings::SetInt(key, 1);
    return true;
}

int MarketLevel() {
    return OrEmpty(StaticManager::Instance()->SharedAppSettings).AHRequiredLevel;
}

std::string MarketLockText() {
    return fmt::format("The marketplace is available\nat level {}", MarketLevel());
}

ui::Rectangle* TappableProfileButton() {
    return HintTargets::IfTappable(HintTargets::ProfileButton());
}

}  // namespace

// Takes the hint by value, because the routine still needs its text and search after the wait.
StepRoutine TutorialManager::ShowHint(Hint hint) {
    if (hint.Delay > 0) co_await WaitRealSeconds(hint.Delay);
    // The search runs here only as a check. The bubble gets the function rather than the result,
    // so that it can find the target again if it goes away.
    if (hint.Search()) NewBubble().Init(hint.Text, hint.Search, hint.Lifetime, hint.ForceBellow);
}

void TutorialManager::OnMessage(const KeshServer::MessagePtr&) {
    const StaticManager& hub = *StaticManager::Instance();
    if (!hub.FirstTimeDone || !hub.LoggedUser) return;
    const int level = hub.PlayerLevel().Level;
    const bool guest = OrEmpty(hub.LoggedUser->PublicDets).DisplayName.starts_with("Guest-");
    if (guest && level >= kProfileHintLevel && LocalSettings::GetInt(HintKeys::AvatarTutorial) == 0) {
        StartRoutine(ShowProfileHint());
        // Written at once rather than when the bubble shows, since the next message would
        // otherwise start a second waiting routine. Level 2 stores 1 and a higher level stores 2;
        // either one stops the hint from starting again.
        LocalSettings::SetInt(HintKeys::AvatarTutorial, level == kProfileHintLevel ? 1 : 2);
    }
    // IsFirstTime stands last because it writes its key: at any other level the condition ends
    // earlier and the hint is kept. The settings are checked before MarketLevel reads them.
    if (hub.SharedAppSettings && level == MarketLevel() && IsFirstTime(HintKeys::AHUnlockedInfo)) {
        StartRoutine(ShowMarketUnlockedHint());
    }
}

// Levels are gained in the quests' panel, which covers the HUD: these two hints wait until their buttons are clear.

StepRoutine TutorialManager::ShowProfileHint() {
    co_await WaitUntil([this] { return !WelcomeTutPlaying && TappableProfileButton(); });
    // The search is the one for a tappable button, so that a later search by this blocking bubble
    // cannot settle on a covered one.
    NewBubble().Init("Click here to\n edit your profile", TappableProfileButton, TutorialPopUp::kNoLifetime,
                     /*forceBellow=*/false, /*setBlocker=*/true,
                     WeakBind(this, &TutorialManager::ShowProfileDetailsHints));
}

StepRoutine TutorialManager::ShowMarketUnlockedHint() {
    co_await WaitRealSeconds(kHintDelay);
    co_await WaitUntil([] { return HintTargets::IfTappable(HintTargets::MarketButton()) != nullptr; });
    // This bubble blocks nothing, so once the wait is over a search for a shown button is enough.
    Show({"The Market has been unlocked!\nYou can now trade with other\nplayers", HintTargets::MarketButton});
}

void TutorialManager::ShowProfileDetailsHints() {
    // Each search runs only after its delay, which gives the profile panel time to show its
    // buttons. The bubbles come 0.4 and 0.8 seconds after the tap and, at the default lifetime of
    // 4 seconds, overlap.
    Show({"Click here to\nchange your name", HintTargets::NameButton, kHintDelay});
    Show({"Click here to\nchange your avatar image", HintTargets::AvatarButton, 2 * kHintDelay});
}

void TutorialManager::OnSOCPanelShowing() {
    const StaticManager& hub = *StaticManager::Instance();
    const int timesShown = LocalSettings::GetInt(HintKeys::SearchTutorial);
    // Stored counts of 0 and 1 let the hint through and 2 ends it. Returning during the
    // walkthrough leaves the count untouched.
    if (timesShown >= kMostMarketLockHints || WelcomeTutPlaying) return;
    // Without a user or settings, the market is treated as locked and the hint goes on.
    if (hub.LoggedUser && hub.SharedAppSettings && UiManager::IsMarketUnlocked()) return;
    Show({.Text = MarketLockText(),
          .Search = HintTargets::SearchItemButton,
          .Delay = kHintDelay,
          .Lifetime = 3,
          .ForceBellow = true});
    LocalSettings::SetInt(HintKeys::SearchTutorial, timesShown + 1);
}

void TutorialManager::OnCraftableSelect(ui::Rectangle& container) {
    if (!IsFirstTime(HintKeys::CraftDrawerTutorial)) return;
    // The tree may be gone when the search runs, 0.2 seconds from now or later, so the search
    // holds a Ref and tests it before use.
    const auto search = [tree = Ref(container)] { return tree ? HintTargets::RecipeComponent(*tree) : nullptr; };
    Show({"You can view the\nblueprints of another\nitem by tapping it", search, kHintDelay / 2});
}

void TutorialManager::OnBuildingsPanelShowing() {
    if (!IsFirstTime(HintKeys::BuildingsPanelInfoTutorial)) return;
    Show({"By clicking the info button\nyou can check out each buildings\nrequirements and bonuses",
          HintTargets::BuildingInfoButton, kHintDelay});
}

void TutorialManager::ShowNotificationInfo(int state, std::string any, std::string all, TargetSearch search) {
    // Switching the notification off, state 0, brings no bubble.
    if (state != 1 && state != 2) return;
    Show({.Text = std::move(state == 1 ? any : all), .Search = std::move(search), .Lifetime = kBriefHintSeconds});
}

void TutorialManager::ShowResourceNotificationInfo(int state, TargetSearch search) {
    ShowNotificationInfo(state, "You will be notified when\n ANY of the resources\nfills up",
                         "You will be notified when\nALL the resources\nfill up", std::move(search));
}

void TutorialManager::ShowCraftingQueueNotificationInfo(int state, TargetSearch search) {
    ShowNotificationInfo(state, "You will be notified\nwhen the FIRST order has \nbeen crafted",
                         "You will be notified\nwhen the ALL orders have \nbeen crafted", std::move(search));
}

void TutorialManager::ShowMarketLockInfo(TargetSearch search) {
    Show({.Text = MarketLockText(), .Search = std::move(search), .Lifetime = kBriefHintSeconds});
}

}  // namespace tavo
