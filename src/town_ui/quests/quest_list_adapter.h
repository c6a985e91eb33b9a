#pragma once

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_adapter.h"
#include "engine/ui/text/text.h"
#include "protocol/records/quests.h"

namespace tavo {

struct QuestItemViewsHolder : ui::ViewsHolder {
    Ref<SceneObject> BadgeGreen;
    Ref<SceneObject> BadgeOrange;
    Ref<SceneObject> BadgeRed;
    Ref<SceneObject> ItemHolder;
    Ref<ui::Text> RewardsText;
    Ref<ui::Text> CountDownText;
    Ref<SceneObject> BackgroundImage;
    Ref<ui::Button> DeliverButton;
    Ref<SceneObject> CountDown;
    Tween CountDownTween;

    void Deliver(int questId) const;

    void CollectViews() override;
    void OnRecycled() override { CountDownTween.Kill(); }
};

/// The delivery orders that are open.
class QuestListAdapter : public ui::ListAdapter<std::shared_ptr<KeshServer::OrderQuest>, QuestItemViewsHolder> {
public:
    ObjectTemplate CraftableIconPrefab;

    /// The welcome walkthrough points at a cell, so while it plays only the first list is taken.
    void SetItems(KeshServer::List<KeshServer::OrderQuest> items);

protected:
    void UpdateViewsHolder(QuestItemViewsHolder& row) override;

private:
    bool filled_ = false;
};

}  // namespace tavo
