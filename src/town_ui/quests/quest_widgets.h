/*
 * Holds the references to the quest widgets and the last known orders.
 */
#pragma once

#include "protocol/records/quests.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class QuestListAdapter;
class QuestPlacementInfoUi;

struct QuestWidgets {
    Ref<ui::Rectangle> QuestPanel;
    Ref<QuestListAdapter> QuestListView;
};

struct QuestState {
    std::shared_ptr<KeshServer::OrderQuests> Quests;
    // The qualified type is needed because the member bears the same name.
    Ref<tavo::QuestPlacementInfoUi> QuestPlacementInfoUi;
};

}  // namespace tavo
