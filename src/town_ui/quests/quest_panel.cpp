/*
 * Passes the open orders to the quest list while its panel is open, and opens and closes the
 * bubble of a visitor's quest.
 */
#include "core/hub/static_manager.h"
#include "town_ui/quests/quest_list_adapter.h"
#include "town_ui/quests/quest_placement_info_ui.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::RefreshQuests() {
    KeshServer::ReplaceIfPresent(Quests, StaticManager::Instance()->Quests);
    if (!Quests || !IsOpen(Widgets().QuestPanel)) return;
    // Completed orders are erased from a copy, so Quests keeps the full list.
    KeshServer::List<KeshServer::OrderQuest> open = Quests->ActiveQuests;
    std::erase_if(open, [](const auto& quest) { return quest->Completed; });
    Widgets().QuestListView->SetItems(std::move(open));
}

void UiManager::OnQuestPlacementSelected(const SpawnedQuestPlacementData& questData) {
    PlaySound(SFXSound::PopUpOpen);
    SetShown(QuestPlacementInfoUi, true);
    QuestPlacementInfoUi->Init(questData);
}

void UiManager::OnQuestPlacementDeselected() {
    if (!QuestPlacementInfoUi) return;
    // Init adds lines without removing old ones, so they are cleared here before the next
    // visitor's come.
    QuestPlacementInfoUi->Clear();
    SetShown(QuestPlacementInfoUi, false);
}

}  // namespace tavo
