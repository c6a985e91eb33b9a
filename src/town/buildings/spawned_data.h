#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "protocol/records/building.h"
#include "protocol/records/quests.h"

// What stands in the town, each with the server's word on it.
namespace tavo {

class BuildingsBehaviour;

enum class BuildingState {
    Design = 0,  ///< Being placed or moved.
    UnderConstruction = 1,
    Built = 2,
};

struct SpawnedBuildingData {
    int BuildingId = 0;
    Vector2Int Position{0};  ///< The server cell that it was spawned for.
    Ref<SceneObject> SpawendObject;
    /// Shared by the manager and the object. A preview's is the state hub's catalogue entry itself.
    std::shared_ptr<KeshServer::Building> OriginalBuildingData;
    Ref<BuildingsBehaviour> BuildingBehaviour;
};

struct SpawnedTreeData {
    Vector2Int KeshPosition{0};
    Ref<SceneObject> SpawnedObject;
};

struct SpawnedQuestPlacementData {
    Vector2Int KeshPosition{0};
    Ref<SceneObject> SpawnedObject;
    int QuestPlacementObjectId = 0;
    std::shared_ptr<KeshServer::MapQuest> Quest;  ///< As it was when the object was spawned; may be null.
};

}  // namespace tavo
