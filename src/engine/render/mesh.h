#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/picture.h"

namespace tavo {

/// What the standard shader makes of a vertex besides its colour, each 0..255. Other shaders may use them freely.
struct Finish {
    uint8_t Detail = 0;     ///< From the material's "_Base_color" to its "_Detail_color".
    uint8_t Edge = 0;       ///< Lightened by the material's "_Edge_wear".
    uint8_t Occlusion = 0;  ///< Darkened, as near the ground; scaled by the material's "_AO_shift".
    uint8_t Shine = 0;      ///< Catches the sun like metal.
    uint8_t Glow = 0;       ///< Shows its colour whatever the light.
    uint8_t NightGlow = 0;  ///< Shines in the atmosphere's lamp colour as far as the lamps are lit.
};

/// One corner of a mesh, in the mesh's space.
struct Vertex {
    Vector3 Position{0};
    Vector3 Normal = kUp;
    Vector2 Uv{0};
    Pixel Color = kWhitePixel;
    Finish Surface;
    uint16_t SubMesh = 0;  ///< Filled in by the mesh.
};

/// The bones that move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// A run of indices that one material draws.
struct SubMesh {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

inline constexpr int kMaxBones = 64;

/// Triangles. One shows the side from which its corners run clockwise: that of cross(b − a, c − a).
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;    ///< In index order, sharing no vertices. None means one over all indices.
    std::vector<Vector2> LightmapUvs;  ///< One for each vertex, or none.
    std::vector<BoneWeights> Skin;     ///< One for each vertex, or none.
    std::vector<Matrix4> BindPoses;    ///< For each bone, from the mesh's space to the bone's at rest.

    /// Two triangles, from corners that run clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Empties it and keeps the memory.
    void Clear();
};

/// Geometry that can be drawn; like a texture it needs no graphics context. Shared by shared_ptr.
class Mesh : public Referable {
public:
    /// A mesh that never changes.
    explicit Mesh(MeshData data, std::string name = {});
    /// An empty mesh that may be edited, in every frame if need be.
    static std::shared_ptr<Mesh> Dynamic();

    const MeshData& Data() const;
    /// The geometry of a dynamic mesh. Call it anew for each round of changes.
    MeshData& Edit();

    bool IsDynamic() const { return dynamic_; }
    const Bounds& LocalBounds() const;
    /// For each bind pose, the bounds at rest of the vertices that its bone moves.
    const std::vector<Bounds>& BoneBounds() const;
    int TriangleCount() const { return static_cast<int>(data_.Indices.size() / 3); }
    int SubMeshCount() const { return std::max(1, static_cast<int>(data_.SubMeshes.size())); }
    SubMesh GetSubMesh(int index) const;

    /// Grows with every change.
    uint32_t Revision() const { return revision_; }

    std::string Name;
    /// Drawn in this one's place when it is small on screen. It has the same sub-meshes.
    std::shared_ptr<const Mesh> Coarse;

private:
    void Settle() const;

    mutable MeshData data_;
    mutable Bounds bounds_;
    mutable std::vector<Bounds> boneBounds_;
    mutable uint32_t settledRevision_ = 0;
    uint32_t revision_ = 1;
    bool dynamic_ = false;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tavo
