#pragma once

#include <string_view>
#include <vector>

#include "engine/json/data_node.h"
#include "engine/models/recipe/scope.h"
#include "engine/render/material.h"

namespace tavo {

/// Deeper than this, files or parts refer to each other in a ring.
inline constexpr int kMaxRecipeDepth = 32;

/// The file of the model `name`, read once for each engine.
DataNode LoadRecipeFile(std::string_view name);

/// A model's file together with all that it takes over from others. A later entry replaces one of the same name.
struct Recipe {
    explicit Recipe(const DataNode& file) : File(file) { Use(file, 0); }

    DataNode File;
    std::vector<DataNode> Parameters;
    std::vector<DataNode> Parts;
    std::vector<DataNode> Materials;
    std::vector<DataNode> Bones;
    std::optional<DataNode> Ground;
    float Glow = 0;
    bool HasCoarseTwin = true;

private:
    void Use(const DataNode& file, int depth);
};

/// Sets those of `parameters` that `scope` has not got of its own.
void SetDefaults(Scope& scope, const std::vector<DataNode>& parameters);

/// The material that an entry of "materials" describes.
MaterialPtr ReadMaterial(const DataNode& slot, const Scope& scope);

}  // namespace tavo
