/*
 * Linear searches through the catalogue vectors turn a number into a template or a picture. An
 * unknown number is not an error: the template lookups hand back a default-constructed
 * ObjectTemplate, GetSpriteById null and GetCraftableById its FallbackIcon. Nothing is cached.
 */
#include "town/catalogues/town_catalogues.h"

#include <algorithm>

namespace tavo {

ObjectTemplate BuildingsDataHolder::GetBuildingById(int buildingId, int buildingLevel) const {
    const auto entry = std::ranges::find_if(Buildings, [&](const BuildingData& building) {
        // Both numbers must match: with entries (3, 1) and (3, 2), a request for (3, 5) finds
        // nothing, not the nearest level.
        return building.BuildingId == buildingId && building.BuildingLevel == buildingLevel;
    });
    return entry == Buildings.end() ? ObjectTemplate() : entry->BuildingGO;
}

SpritePtr BuildingsDataHolder::GetSpriteById(int buildingId) const {
    const auto entry = std::ranges::find(Buildings, buildingId, &BuildingData::BuildingId);
    // An entry may lack its picture function, and calling an empty std::function throws.
    return entry != Buildings.end() && entry->BuildingSprite ? entry->BuildingSprite() : nullptr;
}

ObjectTemplate TreesDataHolder::GetTreeById(int treeId) const {
    const auto entry = std::ranges::find(Trees, treeId, &TreeData::TreeId);
    return entry == Trees.end() ? ObjectTemplate() : entry->TreeGO;
}

ObjectTemplate QuestPlacementsDataHolder::GetQuestPlacementById(int questPlacementId) const {
    const auto entry = std::ranges::find(QuestPlacements, questPlacementId, &QuestPlacementData::QuestPlacementId);
    return entry == QuestPlacements.end() ? ObjectTemplate() : entry->BuildingGO;
}

SpritePtr CraftablesDataHolder::GetCraftableById(int craftableId) const {
    const auto entry = std::ranges::find(Craftables, craftableId, &CraftableData::CraftableId);
    return entry == Craftables.end() ? FallbackIcon : entry->CraftableIcon;
}

}  // namespace tavo
