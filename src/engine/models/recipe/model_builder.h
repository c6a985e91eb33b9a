#pragma once

#include <string>
#include <vector>

#include "engine/models/recipe/recipe.h"
#include "engine/models/recipe/shape_reader.h"
#include "engine/models/recipe/surface.h"

namespace tavo {

/// The root, a bone or a named node of a model while it is being built.
struct DraftNode {
    std::string Name;
    int Parent = -1;
    Matrix4 ToModel{1};  ///< Rigid.
    bool IsHidden = false;
    std::vector<MeshData> Surfaces;  ///< By material, in the model's space.
};

/// Walks the shapes of a recipe once.
class ModelBuilder {
public:
    ModelBuilder(const Recipe& recipe, const Scope& scope, ModelDetail detail);

    /// The root, then the bones, then the other nodes; each after its parent.
    const std::vector<DraftNode>& Nodes() const { return nodes_; }
    int BoneCount() const { return boneCount_; }

private:
    /// What a shape inherits from the groups around it.
    struct Place {
        const Recipe* Source = nullptr;
        Matrix4 ToModel{1};
        SurfaceStyle Style;
        int Node = 0;
        int Depth = 0;
        bool NamesBone = false;
        bool IsOtherSide = false;
        bool IsLeftOut = false;  ///< Its nodes are still made, so that both details have the same ones.
    };

    void AddBone(const DataNode& bone, const Scope& scope, bool otherSide);
    int FindBone(const std::string& name, bool otherSide, const DataNode& field) const;

    void AddShapes(const DataNode& list, const Scope& scope, const Place& place);
    void AddCopies(const DataNode& shape, const Scope& scope, const Place& place);
    void AddShape(const DataNode& shape, const Scope& scope, Place place);
    void AddReference(const DataNode& shape, const Scope& scope, Place place);
    void OpenNode(const DataNode& shape, const Scope& scope, Place& place);

    void ReadPaint(const DataNode& shape, const Scope& scope, Place& place) const;
    void ReadSkin(const DataNode& shape, const Scope& scope, Place& place) const;

    const Recipe& recipe_;
    ModelDetail detail_;
    std::vector<DraftNode> nodes_{1};
    int boneCount_ = 0;
};

}  // namespace tavo
