#pragma once

#include <functional>
#include <string>

#include "base/instanced_manager.h"
#include "core/hub/hub_links.h"
#include "engine/scene/object_template.h"
#include "engine/ui/canvas.h"
#include "town_ui/town_hints.h"

namespace tavo {

class TutorialPopUp;

/// Walks a new player from the quests to a first craft order, and shows each hint when its feature is first met. The
/// local settings remember what has been shown.
class TutorialManager : public InstancedManager<TutorialManager>, public TownGuide, public TownHints {
public:
    Ref<ui::Canvas> TargetCanvas;
    ObjectTemplate TutorialPopUpPrefab;
    bool WelcomeTutPlaying = false;

    // welcome_walkthrough.cpp
    void OnGameShowing() override;
    bool IsWalkthroughPlaying() const override { return WelcomeTutPlaying; }
    StepRoutine ShowQuestItemTut() override;
    static void SetLockOrientation(bool locked);

    // one_shot_hints.cpp
    void OnMessage(const KeshServer::MessagePtr& message) override;
    void OnSOCPanelShowing() override;
    void OnCraftableSelect(ui::Rectangle& container) override;
    void OnBuildingsPanelShowing() override;
    void ShowResourceNotificationInfo(int state, TargetSearch search) override;
    void ShowCraftingQueueNotificationInfo(int state, TargetSearch search) override;
    void ShowMarketLockInfo(TargetSearch search) override;

private:
    enum class Step { Welcome, OpenQuests, SelectItem, ChooseCraft, OpenOrder, CraftMaximum, Done };

    /// A bubble that blocks nothing and goes by itself.
    struct Hint {
        std::string Text;
        TargetSearch Search;
        float Delay = 0;  ///< Real seconds, like the lifetime.
        float Lifetime = 4;
        bool ForceBellow = false;
    };

    TutorialPopUp& NewBubble() const;

    void EnterStep(Step step);
    StepRoutine ShowStep(Step step);
    void OnStepTapped(Step step);
    void OnStepGone(Step step);

    void Show(Hint hint) { StartRoutine(ShowHint(std::move(hint))); }
    /// Shows nothing when the target is missing by then.
    StepRoutine ShowHint(Hint hint);
    StepRoutine ShowProfileHint();
    void ShowProfileDetailsHints();
    StepRoutine ShowMarketUnlockedHint();
    void ShowNotificationInfo(int state, std::string any, std::string all, TargetSearch search);

    Step step_ = Step::Done;
};

}  // namespace tavo
