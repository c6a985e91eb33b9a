#pragma once

#include "protocol/records/quests.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class QuestListAdapter;

struct QuestWidgets {
    Ref<ui::Rectangle> QuestPanel;
    Ref<QuestListAdapter> QuestListView;
};

struct QuestState {
    std::shared_ptr<KeshServer::OrderQuests> Quests;
};

}  // namespace tavo
