/*
 * Holds geometry and works out on demand what derives from it: the overall bounds, the bounds per
 * bone and the sub-mesh number in each vertex. Edit() just raises the revision; Data(),
 * LocalBounds() and BoneBounds() go through Settle(), which recomputes when the revision has moved
 * since last time. Writes through a reference fetched before such a recomputation go unnoticed, so
 * each round of edits must fetch its own.
 */
#include "engine/render/mesh.h"

#include <cassert>
#include <span>
#include <utility>

namespace tavo {

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    // With 4 vertices already present, these are 4, 5, 6 and 4, 6, 7.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
    SubMeshes.clear();
    LightmapUvs.clear();
    Skin.clear();
    BindPoses.clear();
}

Mesh::Mesh(MeshData data, std::string name) : Name(std::move(name)), data_(std::move(data)) {
    Settle();
}

std::shared_ptr<Mesh> Mesh::Dynamic() {
    auto mesh = std::make_shared<Mesh>(MeshData{});
    mesh->dynamic_ = true;
    return mesh;
}

const MeshData& Mesh::Data() const {
    Settle();
    return data_;
}

MeshData& Mesh::Edit() {
    assert(dynamic_ && "renderers rely on the bounds of a mesh that is not dynamic");
    ++revision_;
    return data_;
}

const Bounds& Mesh::LocalBounds() const {
    Settle();
    return bounds_;
}

const std::vector<Bounds>& Mesh::BoneBounds() const {
    Settle();
    return boneBounds_;
}

SubMesh Mesh::GetSubMesh(int index) const {
    return data_.SubMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(data_.Indices.size())} : data_.SubMeshes[index];
}

void Mesh::Settle() const {
    if (std::exchange(settledRevision_, revision_) == revision_) return;
    bounds_ = {};
    for (Vertex& vertex : data_.Vertices) {
        bounds_.Include(vertex.Position);
        vertex.SubMesh = 0;
    }
    boneBounds_.assign(data_.BindPoses.size(), {});
    for (size_t vertex = 0; vertex < data_.Skin.size(); ++vertex) {
        const auto& [bones, weights] = data_.Skin[vertex];
        for (size_t i = 0; i < bones.size(); ++i) {
            // Slots left at their defaults name bone 0 with weight 0; counting them would stretch
            // that bone's bounds.
            if (weights[i] > 0) boneBounds_.at(bones[i]).Include(data_.Vertices[vertex].Position);
        }
    }
    // Starts at 1 because the loop over the vertices has already reset them all to part 0.
    for (size_t part = 1; part < data_.SubMeshes.size(); ++part) {
        const auto [first, count] = data_.SubMeshes[part];
        for (const uint32_t index : std::span(data_.Indices).subspan(first, count)) {
            data_.Vertices[index].SubMesh = static_cast<uint16_t>(part);
        }
    }
}

}  // namespace tavo
