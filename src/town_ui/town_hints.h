#pragma once

#include <functional>

#include "engine/time/step_routine.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo {

/// What the town's interface tells the tutorial.
class TownHints {
public:
    /// Finds the widget that a hint points at, when the hint needs it.
    using TargetSearch = std::function<ui::Rectangle*()>;

    virtual bool IsWalkthroughPlaying() const = 0;
    /// The quest list runs this once it has been filled during the walkthrough.
    virtual StepRoutine ShowQuestItemTut() = 0;
    virtual void OnSOCPanelShowing() = 0;
    virtual void OnBuildingsPanelShowing() = 0;
    /// `container` holds the recipe tree.
    virtual void OnCraftableSelect(ui::Rectangle& container) = 0;
    /// `state` is 0 for off, 1 for any and 2 for all.
    virtual void ShowResourceNotificationInfo(int state, TargetSearch search) = 0;
    virtual void ShowCraftingQueueNotificationInfo(int state, TargetSearch search) = 0;
    virtual void ShowMarketLockInfo(TargetSearch search) = 0;

protected:
    ~TownHints() = default;
};

}  // namespace tavo
