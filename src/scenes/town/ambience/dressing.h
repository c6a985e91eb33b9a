#pragma once

#include "engine/models/model.h"

// What a building's model is given beside its own shapes. `parts` is the object that carries the model.
namespace tavo {

/// The light of its windows and lanterns on the ground at night, and smoke over each node "Smoke".
void AddHearthAndLamps(SceneObject& parts, const Model& model);

/// Kerbs where a pavement of one cell ends, and stones across the seams where it goes on.
void AddKerbs(SceneObject& parts);

/// Paving towards the neighbours, and flowers and odds and ends that differ from house to house. `size` is the
/// footprint along the model's x and z.
void AddFoundation(SceneObject& parts, Vector2Int size);

}  // namespace tavo
