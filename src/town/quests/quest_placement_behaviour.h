#pragma once

#include "town/buildings/spawned_data.h"

namespace tavo {

/// The object that stands for a map quest; selecting it opens the quest's panel.
class QuestPlacementBehaviour : public Component {
public:
    SpawnedQuestPlacementData QuestData;

    void Init(const SpawnedQuestPlacementData& questData) { QuestData = questData; }
    void OnSelected() const;
    void OnDeselected() const;
};

}  // namespace tavo
