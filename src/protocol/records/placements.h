/*
 * Kinds of map placement, each of which passes its own PlacementType to the MapPlacement
 * constructor. Where a kind has more members, its Fields list calls MapPlacement::Fields first, so
 * the base members lead both the field table and the written JSON. The default constructors let a
 * record exist before its members are read, and FieldCollector needs one for its sample.
 */
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "protocol/records/map_data.h"
#include "protocol/records/quests.h"

namespace tavo::KeshServer {

struct Mountain : MapPlacement {
    int Radius = 0;  ///< In cells.

    Mountain() : MapPlacement(PlacementType::Mountain) {}
    Mountain(Vector2Int position, int radius) : MapPlacement(PlacementType::Mountain, position), Radius(radius) {}

    void Fields(auto& field) {
        MapPlacement::Fields(field);
        field("Radius", Radius);
    }
};

// Adds no members, so the inherited Fields list covers it.
struct Vegetation : MapPlacement {
    Vegetation() : MapPlacement(PlacementType::Vegetation) {}
};

struct Lake : MapPlacement {
    int Radius = 0;  ///< In cells.

    Lake() : MapPlacement(PlacementType::Lake) {}
    Lake(Vector2Int position, int radius) : MapPlacement(PlacementType::Lake, position), Radius(radius) {}

    void Fields(auto& field) {
        MapPlacement::Fields(field);
        field("Radius", Radius);
    }
};

struct Tree : MapPlacement {
    int TreeId = 0;  ///< In the tree catalogue.

    // Delegates with id 0, so that the placement type is named in one constructor only.
    Tree() : Tree(0) {}
    explicit Tree(int treeId) : MapPlacement(PlacementType::Tree), TreeId(treeId) {}

    void Fields(auto& field) {
        MapPlacement::Fields(field);
        field("TreeId", TreeId);
    }
};

/// A map quest and the object that stands for it.
struct QuestPlacement : MapPlacement {
    int GameObjectId = 0;  ///< In the quest-object catalogue.
    // Null until one is read or assigned, since the constructors set only GameObjectId.
    std::shared_ptr<MapQuest> Quest;
    int XSize = 0;  ///< In cells.
    int YSize = 0;

    QuestPlacement() : QuestPlacement(0) {}
    explicit QuestPlacement(int gameObjectId) : MapPlacement(PlacementType::MapQuest), GameObjectId(gameObjectId) {}

    void Fields(auto& field) {
        MapPlacement::Fields(field);
        field("GameObjectId", GameObjectId);
        field("Quest", Quest);
        field("XSize", XSize);
        field("YSize", YSize);
    }
};

}  // namespace tavo::KeshServer
