#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/model.h"

// The object trees of what stands in the town, each around a model.
namespace tavo {

/// A model as a catalogue names it.
struct TownModel {
    std::string Name;
    ModelParameters Parameters;
    bool Walkable = false;
    std::optional<Vector2Int> Foundation;  ///< The footprint along x and z, of one that joins its neighbours.
    std::vector<std::pair<std::string, Vector3>> Turning;  ///< Nodes and their degrees per second.

    Model Load() const { return LoadModel(Name, Parameters); }
};

/// "Parts" holds the model, and "Parts/NavMeshObjects/Entrance" its door if it has one. `scaffold` names a model.
ObjectTemplate BuildingTemplate(TownModel look, std::string scaffold);
ObjectTemplate QuestObjectTemplate(TownModel look);
ObjectTemplate TreeTemplate(TownModel look);

}  // namespace tavo
