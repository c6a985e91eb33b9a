/*
 * Builds models from recipes and puts them into scenes. The constructor settles the parameters in
 * a Scope, lets ModelBuilder draft the nodes, and freezes the resulting meshes, materials and
 * nodes in one constant Data that copies of the Model share. AddTo and Instantiate make scene
 * objects from it, and LoadModel keeps finished models in the engine's state.
 */
#include "engine/models/model.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/models/recipe/model_builder.h"
#include "engine/platform/files.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct BuiltModels {
    std::map<std::string, std::vector<std::pair<ModelParameters, Model>>, std::less<>> ByName;
};

// The order matters. Given values go in first, so that a given seed wins over the recipe's, and
// the generator is reseeded before the defaults are worked out. The recipe's own seed is therefore
// read while the scope holds only the given values.
Scope ScopeOf(const Recipe& recipe, const ModelParameters& parameters) {
    Scope scope;
    for (const auto& [name, value] : parameters) scope.Set(name, value);
    const auto seed = std::ranges::find(recipe.Parameters, "seed", &DataNode::Key);
    if (!scope.HasOwn("seed")) scope.Set("seed", seed == recipe.Parameters.end() ? 0 : scope.Number(*seed));
    if (const float* number = std::get_if<float>(scope.Find("seed")))
        scope.Reseed(static_cast<uint64_t>(ToInt64(*number)));
    SetDefaults(scope, recipe.Parameters);
    return scope;
}

std::shared_ptr<Mesh> MeshOf(const ModelBuilder& builder, size_t index, size_t materials, const std::string& name) {
    const DraftNode& node = builder.Nodes()[index];
    // Surfaces are drafted in model space; the inverse brings them into the node's own.
    MeshData data = JoinSurfaces(node.Surfaces, glm::inverse(node.ToModel));
    // Keeps the index of a sub-mesh equal to that of its material, even for slots this node does
    // not use.
    data.SubMeshes.resize(materials);
    // Only the root's mesh is skinned. Bones are nodes 1 to BoneCount, the same order in which
    // AddRootRenderer fills Bones.
    for (int bone = 1; index == 0 && bone <= builder.BoneCount(); ++bone) {
        data.BindPoses.push_back(glm::inverse(builder.Nodes()[bone].ToModel));
    }
    return std::make_shared<Mesh>(std::move(data), name);
}

// Searches depth first and gives the first match, or null; `root` itself is not compared.
SceneObject* FindBelow(SceneObject& root, const std::string& name) {
    for (SceneObject* child : root.Children()) {
        if (SceneObject* found = child->Name() == name ? child : FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Model::Model(std::string name, const DataNode& file, const ModelParameters& parameters) {
    const Recipe recipe(file);
    const Scope scope = ScopeOf(recipe, parameters);
    const ModelBuilder full(recipe, scope, ModelDetail::Full);
    std::optional<ModelBuilder> coarse;
    // The coarse build is read below with the indices of the full one, so both must draft the same
    // nodes in the same order.
    if (full.BoneCount() == 0 && recipe.HasCoarseTwin) coarse.emplace(recipe, scope, ModelDetail::Coarse);

    Data data{.Name = std::move(name), .BoneCount = full.BoneCount(), .Materials = {std::make_shared<Material>()}};
    // Takes slot 0, so the recipe's materials start at 1. All slots must be in place before the
    // first MeshOf, which is given their count.
    data.Materials.front()->Name = "plain";
    for (const DataNode& slot : recipe.Materials) data.Materials.push_back(ReadMaterial(slot, scope));

    for (size_t index = 0; index < full.Nodes().size(); ++index) {
        const DraftNode& draft = full.Nodes()[index];
        // With the parent at x = 2 and the node at x = 5, the local x is 3. The root's parent of
        // −1 becomes 0, which makes the root relative to itself and so the identity.
        const Matrix4 local = glm::inverse(full.Nodes()[std::max(draft.Parent, 0)].ToModel) * draft.ToModel;
        data.Nodes.push_back({draft.Name, draft.Parent, local[3], glm::quat_cast(local), draft.IsHidden});
        if (draft.Surfaces.empty()) continue;
        const std::shared_ptr<Mesh> mesh = MeshOf(full, index, data.Materials.size(), data.Name);
        if (coarse) mesh->Coarse = MeshOf(*coarse, index, data.Materials.size(), data.Name);
        data.Nodes.back().Geometry = mesh;
        data.Extent.Include(mesh->LocalBounds().Transformed(draft.ToModel));
    }
    data_ = std::make_shared<const Data>(std::move(data));
}

// The first of several equal names wins, so "plain" gives 0.
int Model::MaterialIndex(std::string_view name) const {
    const auto found = std::ranges::find(Materials(), name, &Material::Name);
    return found == Materials().end() ? -1 : static_cast<int>(found - Materials().begin());
}

void Model::AddTo(SceneObject& object) const {
    // Entry i is the object of node i. Parents come before their children, so objects[node.Parent]
    // already exists.
    std::vector<SceneObject*> objects{&object};
    for (const Node& node : std::span(Nodes()).subspan(1)) {
        objects.push_back(&objects[node.Parent]->AddChild(node.Name, [&](SceneObject& child) {
            child.SetLocal(node.Position, node.Rotation, Vector3(1));
            child.SetActive(!node.IsHidden);
            if (node.Geometry) child.Add<MeshRenderer>(node.Geometry, Materials());
        }));
    }
    // Comes last, because the bones are looked up by name among the children just added.
    AddRootRenderer(object, object);
}

SceneObject& Model::Instantiate(SceneObject* parent, SceneObject* skeleton) const {
    // Refers to this call's parameters, so the template made from it must not outlive the call.
    const auto build = [&](SceneObject& object) { AddRootRenderer(object, skeleton ? *skeleton : object); };
    return ObjectTemplate(Template().Name(), build).Instantiate(parent);
}

ObjectTemplate Model::Template() const {
    // "town/oak" gives "oak"; without a slash, npos + 1 wraps to 0 and keeps the whole name. The
    // captured copy keeps the model's data alive.
    return {Name().substr(Name().rfind('/') + 1), [model = *this](SceneObject& object) { model.AddTo(object); }};
}

void Model::AddRootRenderer(SceneObject& object, SceneObject& skeleton) const {
    if (!RootMesh()) return;
    if (data_->BoneCount == 0) {
        object.Add<MeshRenderer>(RootMesh(), Materials());
        return;
    }
    auto& renderer = object.Add<SkinnedMeshRenderer>(RootMesh(), Materials());
    // A bone that is not found still takes its place as null, so that later ones keep matching
    // their bind poses.
    for (const Node& bone : std::span(Nodes()).subspan(1, data_->BoneCount))
        renderer.Bones.emplace_back(FindBelow(skeleton, bone.Name));
}

Model LoadModel(std::string_view name, const ModelParameters& parameters) {
    auto& variants = EngineState<BuiltModels>().ByName[std::string(name)];
    for (const auto& [given, model] : variants) {
        if (given == parameters) return model;
    }
    // The model is built before the entry is added, so a recipe that throws leaves no entry and is
    // tried again next time.
    return variants.emplace_back(parameters, Model(std::string(name), LoadRecipeFile(name), parameters)).second;
}

std::vector<std::string> ListModels(std::string_view folder) {
    const std::filesystem::path root = AssetPath("models");
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that is missing gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
        if (entry.path().extension() != ".json") continue;
        // models/town/oak.json becomes "town/oak", the form that LoadModel takes.
        std::string name = entry.path().lexically_relative(root).replace_extension().generic_string();
        if (LoadRecipeFile(name).Has("shapes")) names.push_back(std::move(name));
    }
    // The file system promises no order.
    std::ranges::sort(names);
    return names;
}

}  // namespace tavo
