#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

// What the numbers that the server sends look like. In every lookup the first match wins.
namespace tavo {

struct BuildingData {
    ObjectTemplate BuildingGO;
    std::function<SpritePtr()> BuildingSprite;  ///< Its picture is taken when it is first asked for.
    int BuildingId = 0;
    int BuildingLevel = 0;
};

struct BuildingsDataHolder {
    std::vector<BuildingData> Buildings;

    ObjectTemplate GetBuildingById(int buildingId, int buildingLevel) const;
    /// The picture of the kind's first entry, whatever its level; null for an unknown kind.
    SpritePtr GetSpriteById(int buildingId) const;
};

struct TreeData {
    ObjectTemplate TreeGO;
    int TreeId = 0;
    std::string InternalName;
};

struct TreesDataHolder {
    std::vector<TreeData> Trees;

    ObjectTemplate GetTreeById(int treeId) const;
};

struct QuestPlacementData {
    ObjectTemplate BuildingGO;
    int QuestPlacementId = 0;
};

struct QuestPlacementsDataHolder {
    std::vector<QuestPlacementData> QuestPlacements;

    ObjectTemplate GetQuestPlacementById(int questPlacementId) const;
};

struct CraftableData {
    SpritePtr CraftableIcon;
    int CraftableId = 0;
    std::string InternalName;
};

/// The icons of the craftable items, or of the resources.
struct CraftablesDataHolder {
    SpritePtr FallbackIcon;
    std::vector<CraftableData> Craftables;

    SpritePtr GetCraftableById(int craftableId) const;
};

/// A paint for a roof or for walls.
struct RoofPropData {
    Color BaseColor;
    Color DetailColor;
    float EdgeWear = 0;
    float AOShift = 0;
};

struct InstancedRoofPropData {
    std::vector<RoofPropData> PropData;  ///< By colour index.
};

}  // namespace tavo
