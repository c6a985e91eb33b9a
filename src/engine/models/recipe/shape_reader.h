#pragma once

#include <optional>

#include "engine/models/recipe/scope.h"
#include "engine/models/shapes/solid.h"

namespace tavo {

enum class ModelDetail { Full, Coarse };

/// Equal for points that coincide.
uint64_t PlaceKey(Vector3 point);

/// The geometry that an entry of a recipe's "shapes" asks for, jittered and centred but not yet placed; none for a
/// group, a part or an empty node.
std::optional<Solid> ReadShape(const DataNode& shape, const Scope& scope, ModelDetail detail);

}  // namespace tavo
