#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "core/promotion/news_manager.h"
#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "town_ui/tutorial/hint_targets.h"
#include "town_ui/tutorial/tutorial_manager.h"
#include "town_ui/tutorial/tutorial_pop_up.h"

namespace tavo {
namespace {

struct WalkthroughStep {
    const char* Text = "";
    ui::Rectangle* (*Target)() = nullptr;
    float Delay = 0;  ///< Real seconds.
    bool ForceBellow = false;
    bool CopyListeners = false;  ///< The bubble takes the tap, so nothing that covers the target matters.
};

/// In the order of TutorialManager::Step.
constexpr std::array<WalkthroughStep, 6> kWalkthrough{{
    {.Text = "Welcome, Sire\nWe shall do a quick tutorial\non questing and crafting!"},
    {.Text = "Lets start by checking our available quests!", .Target = HintTargets::QuestsButton},
    {.Text = "Select this item", .Target = HintTargets::FirstQuestItem, .Delay = 0.4f, .CopyListeners = true},
    {.Text = "You can either craft the item or\nsearch the item in the market.\nFor now lets go ahead and craft it",
     .Target = HintTargets::CraftItemButton,
     .Delay = 0.2f,
     .ForceBellow = true},
    {.Text = "Tap on the item to open\nthe craft window",
     .Target = HintTargets::RecipeRoot,
     .Delay = 0.2f,
     .CopyListeners = true},
    {.Text = "You can choose the amount to craft\nor craft the maximum amount available\nbased on your resources.\n"
             "For now craft the maximum amount.",
     .Target = HintTargets::CraftMaximumButton,
     .Delay = 0.2f,
     .ForceBellow = true},
}};

TownHints::TargetSearch SearchOf(const WalkthroughStep& step) {
    if (!step.Target) return {};
    if (step.CopyListeners) return step.Target;
    return [target = step.Target] { return HintTargets::IfTappable(target()); };
}

}  // namespace

TutorialPopUp& TutorialManager::NewBubble() const {
    return *TutorialPopUpPrefab.Instantiate(&TargetCanvas->Object()).Get<TutorialPopUp>();
}

void TutorialManager::SetLockOrientation(bool locked) {
    using enum ScreenOrientation;
    // The current one goes last, or the screen would turn to one that is still allowed.
    const ScreenOrientation current = Screen::Orientation();
    for (const auto orientation : {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight}) {
        if (orientation != current) Screen::AllowAutoRotation(orientation, !locked);
    }
    Screen::AllowAutoRotation(current, !locked);
}

void TutorialManager::OnGameShowing() {
    using Constants::Prefs::Tutorial::QuestTutorialIndex;
    const StaticManager& hub = *StaticManager::Instance();
    if (!hub.LoggedUser || hub.PlayerLevel().Level != 1) return;
    if (LocalSettings::GetInt(QuestTutorialIndex, -1) != -1) return;
    EnterStep(Step::Welcome);
    LocalSettings::SetInt(QuestTutorialIndex, 1);
}

StepRoutine TutorialManager::ShowQuestItemTut() {
    // The manager does the waiting, so that the step also ends properly when the list is closed meanwhile.
    if (step_ < Step::SelectItem) EnterStep(Step::SelectItem);
    co_return;
}

void TutorialManager::EnterStep(Step step) {
    step_ = step;
    WelcomeTutPlaying = step != Step::Done;
    SetLockOrientation(WelcomeTutPlaying);
    if (WelcomeTutPlaying) StartRoutine(ShowStep(step));
}

StepRoutine TutorialManager::ShowStep(Step step) {
    const WalkthroughStep& plan = kWalkthrough.at(static_cast<size_t>(step));
    if (step == Step::SelectItem) co_await WaitFrames(2);
    co_await WaitRealSeconds(plan.Delay);
    co_await WaitUntil([] { return !NewsManager::Instance()->IsNewsPanelOpen(); });
    if (step != step_) co_return;
    NewBubble().Init(plan.Text, SearchOf(plan), TutorialPopUp::kNoLifetime, plan.ForceBellow, /*setBlocker=*/true,
                     WeakBind(this, &TutorialManager::OnStepTapped, step), plan.CopyListeners,
                     WeakBind(this, &TutorialManager::OnStepGone, step));
}

void TutorialManager::OnStepTapped(Step step) {
    // The welcome goes on once it has faded, and the quests once their list is filled.
    if (step >= Step::SelectItem) EnterStep(static_cast<Step>(static_cast<int>(step) + 1));
}

void TutorialManager::OnStepGone(Step step) {
    if (step != step_) return;
    // Any other bubble that goes without a successor has lost its target.
    EnterStep(step == Step::Welcome ? Step::OpenQuests : Step::Done);
}

}  // namespace tavo
