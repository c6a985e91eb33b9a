#pragma once

#include "engine/json/data_node.h"
#include "scenes/town/object_templates.h"
#include "town/catalogues/town_catalogues.h"

// The catalogues of assets/town/; see docs/town.md. Each throws AssetError. A model is built when it is first needed.
namespace tavo {

BuildingsDataHolder LoadBuildingCatalogue();
TreesDataHolder LoadTreeCatalogue();
QuestPlacementsDataHolder LoadQuestObjectCatalogue();
InstancedRoofPropData LoadPaints();

/// `node` is a model's name, or has "model" and perhaps "with"; "walkable" and "turning" are those of `entry`.
TownModel ReadTownModel(const DataNode& node, const DataNode& entry);

/// One cell of a footprint.
ObjectTemplate TileTemplate(Color color);

}  // namespace tavo
