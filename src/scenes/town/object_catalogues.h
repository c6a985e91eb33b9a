#pragma once

#include "town/catalogues/town_catalogues.h"

// The catalogues of assets/town/; see docs/town.md. Each throws AssetError. A model is built when it is first needed.
namespace tavo {

BuildingsDataHolder LoadBuildingCatalogue();
TreesDataHolder LoadTreeCatalogue();
QuestPlacementsDataHolder LoadQuestObjectCatalogue();
InstancedRoofPropData LoadPaints();

/// One cell of a footprint.
ObjectTemplate TileTemplate(Color color);

}  // namespace tavo
