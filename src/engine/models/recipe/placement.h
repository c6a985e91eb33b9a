#pragma once

#include <vector>

#include "engine/models/recipe/scope.h"

// Where the entries of a recipe's "shapes" go.
namespace tavo {

/// The matrix of "scale", "turn" and "at".
Matrix4 ReadPlacement(const DataNode& shape, const Scope& scope);

/// A matrix for each copy that "each", "repeat" or "radial" asks for; one without them.
std::vector<Matrix4> ReadCopies(const DataNode& shape, const Scope& scope);

/// The scale of the shape itself and of each image that "mirror" asks for.
std::vector<Vector3> ReadMirrors(const DataNode& shape);

}  // namespace tavo
