/*
 * Selection and deselection are logged and passed on to the connected interface, the former with
 * the quest's data; without an interface only the log line remains.
 */
#include "town/quests/quest_placement_behaviour.h"

#include "town/buildings/buildings_manager.h"

namespace tavo {

void QuestPlacementBehaviour::OnSelected() const {
    Log::Info("MapPlacement Selected");
    if (WorldInterface* ui = BuildingsManager::ConnectedInterface()) ui->OnQuestPlacementSelected(QuestData);
}

void QuestPlacementBehaviour::OnDeselected() const {
    Log::Info("MapPlacement Deselected");
    if (WorldInterface* ui = BuildingsManager::ConnectedInterface()) ui->OnQuestPlacementDeselected();
}

}  // namespace tavo
