/*
 * Sub-meshes of many renderers are gathered by material name and written out as one mesh, whose
 * sub-meshes stand in the order of its materials. Both combiners call Add for each part, with a
 * matrix into the target's space, and then ShowOn once. MeshCombiner measures from the top
 * object's position and destroys the parts; PartsCombiner measures from its own object and
 * switches their renderers off.
 */
#include "town/render_helpers/mesh_combiners.h"

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

/// Collects placed sub-meshes by the name of their material.
class Combination {
public:
    // Only notes the mesh, the sub-mesh number and the matrix; the vertices are copied later, in
    // ShowOn.
    void Add(const MeshRenderer& part, const Matrix4& placement) {
        const MeshPtr& mesh = part.GetMesh();
        const std::vector<MaterialPtr>& materials = part.SharedMaterials();
        if (!mesh || mesh->SubMeshCount() != std::ssize(materials)) return;
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            // A null material drops its own sub-mesh, not the whole part.
            if (materials[i]) GroupOf(materials[i]).push_back({mesh, i, placement});
        }
    }

    void ShowOn(SceneObject& object, std::string name, bool withLightmapUvs) const {
        MeshData data;
        for (const std::vector<Piece>& group : groups_) {
            // A sub-mesh is a start and a count of indices: after a group of 300, one of 120
            // becomes {300, 120}.
            const auto first = static_cast<uint32_t>(data.Indices.size());
            for (const Piece& piece : group) Append(piece, data);
            data.SubMeshes.push_back({first, static_cast<uint32_t>(data.Indices.size()) - first});
        }
        // Append fills these for every vertex, so they are dropped here when not wanted.
        if (!withLightmapUvs) data.LightmapUvs.clear();
        auto& renderer = object.GetOrAdd<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(std::move(data), std::move(name)));
        renderer.SetSharedMaterials(materials_);
    }

private:
    struct Piece {
        MeshPtr Source;
        int SubMeshIndex;
        Matrix4 Placement;
    };

    // Two materials of one name share a group, and the first one met is used for both. Both
    // vectors grow together, so an index means the same in each. The reference holds only until
    // the next new group, which may move the others, so use it at once.
    std::vector<Piece>& GroupOf(const MaterialPtr& material) {
        const auto known = std::ranges::find(materials_, material->Name, &Material::Name);
        if (known != materials_.end()) return groups_[known - materials_.begin()];
        materials_.push_back(material);
        return groups_.emplace_back();
    }

    static void Append(const Piece& piece, MeshData& data) {
        const MeshData& source = piece.Source->Data();
        const SubMesh run = piece.Source->GetSubMesh(piece.SubMeshIndex);
        const glm::mat3 linear(piece.Placement);
        // Normals need the inverse transpose to stay upright on a surface that is scaled unevenly.
        // The placement must not flatten an axis, as it would then have no inverse.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
        // From source index to new index, so that a vertex shared by triangles is copied once and
        // those outside the run not at all. With 100 vertices already there, the indices 7, 8, 7
        // become 100, 101, 100.
        std::unordered_map<uint32_t, uint32_t> copies;
        for (const uint32_t index : std::span(source.Indices).subspan(run.FirstIndex, run.IndexCount)) {
            const auto [copy, isNew] = copies.try_emplace(index, static_cast<uint32_t>(data.Vertices.size()));
            data.Indices.push_back(copy->second);
            if (!isNew) continue;
            Vertex& vertex = data.Vertices.emplace_back(source.Vertices[index]);
            vertex.Position = Vector3(piece.Placement * Vector4(vertex.Position, 1));
            vertex.Normal = Normalized(forNormals * vertex.Normal);
            // Zeros fill in for a source without lightmap coordinates, since the list must stay as
            // long as the vertices.
            data.LightmapUvs.push_back(source.LightmapUvs.empty() ? Vector2(0) : source.LightmapUvs[index]);
        }
        // A mirrored part would be inside out.
        if (glm::determinant(linear) < 0) std::reverse(data.Indices.end() - run.IndexCount, data.Indices.end());
    }

    std::vector<MaterialPtr> materials_;
    std::vector<std::vector<Piece>> groups_;  ///< One for each material.
};

const SceneObject& TopObjectOf(const SceneObject& object) {
    return object.Parent() ? TopObjectOf(*object.Parent()) : object;
}

}  // namespace

void MeshCombiner::OnFirstActive() {
    const std::vector<MeshRenderer*> parts = Object().GetAllInChildren<MeshRenderer>();
    const Vector3 origin = TopObjectOf(Object()).Position();
    Combination combination;
    for (const MeshRenderer* part : parts) {
        const SceneObject& object = part->Object();
        combination.Add(*part, ComposeMatrix(object.Position() - origin, object.Rotation(), Object().LocalScale()));
    }
    combination.ShowOn(Object(), {}, false);
    for (const MeshRenderer* part : parts) {
        // This object now carries the merged mesh, and is itself among the parts if it had a
        // renderer before.
        if (&part->Object() == &Object()) continue;
        part->Object().SetActive(false);
        part->Object().Destroy();
    }
}

void PartsCombiner::CombineParts() {
    std::vector<MeshRenderer*> parts = Object().GetAllInChildren<MeshRenderer>();
    ExcludedMeshFilters.clear();
    for (const Ref<SceneObject>& object : ExcludedGO) {
        MeshRenderer* excluded = object ? object->GetInChildren<MeshRenderer>() : nullptr;
        if (excluded) ExcludedMeshFilters.emplace_back(excluded);
        // An excluded object without a mesh gives null, which matches no part.
        std::erase(parts, excluded);
    }

    // The merged mesh is drawn with this object's own matrix, so that matrix is taken out of each
    // part's beforehand, and the parts appear where they stood.
    const Matrix4 toOwnSpace = glm::inverse(Object().WorldMatrix());
    Combination combination;
    for (MeshRenderer* part : parts) {
        combination.Add(*part, toOwnSpace * part->Object().WorldMatrix());
        // The own renderer stays on, because ShowOn puts the result there.
        if (&part->Object() != &Object()) part->SetEnabled(false);
    }
    combination.ShowOn(Object(), "combined " + TopObjectOf(Object()).Name(), true);
}

}  // namespace tavo
