#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"

namespace tavo {

class DataNode;

/// Values for a recipe's "params".
using ModelParameters = std::map<std::string, std::variant<float, Color>>;

/// The meshes, materials and object tree that a recipe describes; see docs/models.md. Cheap to copy.
class Model {
public:
    struct Node {
        std::string Name;
        int Parent = -1;
        Vector3 Position{0};  ///< Relative to the parent.
        Quaternion Rotation = kNoRotation;
        bool IsHidden = false;
        MeshPtr Geometry;  ///< None for a bare node; else with a sub-mesh for each material.
    };

    /// Throws AssetError.
    Model(std::string name, const DataNode& file, const ModelParameters& parameters = {});

    const std::string& Name() const { return data_->Name; }
    /// The root, then the bones, then the other nodes; each after its parent.
    const std::vector<Node>& Nodes() const { return data_->Nodes; }
    /// All that is outside the named nodes, or none.
    const MeshPtr& RootMesh() const { return Nodes().front().Geometry; }
    const std::vector<MaterialPtr>& Materials() const { return data_->Materials; }
    /// −1 when there is no such slot.
    int MaterialIndex(std::string_view name) const;
    /// At rest, hidden nodes included.
    const Bounds& LocalBounds() const { return data_->Extent; }

    /// Gives `object` the root's renderer, and the bones and nodes as children.
    void AddTo(SceneObject& object) const;
    /// A new object under `parent` (none: at the top of the active scene).
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return Template().Instantiate(parent); }
    /// Only the root's mesh, skinned to the bones of the same names below `skeleton`.
    SceneObject& Instantiate(SceneObject* parent, SceneObject* skeleton) const;
    ObjectTemplate Template() const;

private:
    struct Data {
        std::string Name;
        std::vector<Node> Nodes;
        int BoneCount = 0;
        std::vector<MaterialPtr> Materials;
        Bounds Extent;
    };

    void AddRootRenderer(SceneObject& object, SceneObject& skeleton) const;

    std::shared_ptr<const Data> data_;
};

/// The model of assets/models/<name>.json, built once for each engine and set of parameters. Throws AssetError.
Model LoadModel(std::string_view name, const ModelParameters& parameters = {});

/// The names of the models in and below a folder of assets/models/, sorted; files that only lend parts are left out.
std::vector<std::string> ListModels(std::string_view folder = {});

}  // namespace tavo
