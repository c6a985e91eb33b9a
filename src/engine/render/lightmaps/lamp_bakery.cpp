/*
 * Works out how the glowing triangles of a mesh light the ground at height 0 of its own space.
 * Bake gathers them as panes, computes a small tile of light over the ground around them and
 * copies it into a page that up to 144 meshes share. The outcome is kept for each mesh, also when
 * there is no light, so later changes to a mesh are not noticed.
 */
#include "engine/render/lightmaps/lamp_bakery.h"

#include <cmath>
#include <vector>

namespace tavo {
namespace {

constexpr int kLampTileSide = 32;
constexpr int kLampTilesAcross = 12;
constexpr float kLampReach = 2.9f;  ///< Along the ground.
constexpr float kLampPower = 1.5f;
/// The share of a pane's light that goes to its sides and behind it.
constexpr float kLampSpill = 0.12f;

/// One glowing triangle.
struct Pane {
    Vector3 Centre;
    Vector3 Normal;
    float Strength;
};

std::vector<Pane> PanesOf(const MeshData& mesh) {
    std::vector<Pane> panes;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vertex& first = mesh.Vertices[mesh.Indices[i]];
        // The first corner decides for the whole triangle.
        if (first.Surface.NightGlow == 0) continue;
        const Vector3 a = first.Position;
        const Vector3 b = mesh.Vertices[mesh.Indices[i + 1]].Position;
        const Vector3 c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        // Its length is twice the area, so four times the area gives twice the strength. Its
        // direction follows the order of the indices.
        const Vector3 across = glm::cross(b - a, c - a);
        // By the root of its area, or a lantern would be nothing beside a window.
        const float strength = std::sqrt(glm::length(across)) * static_cast<float>(first.Surface.NightGlow) / 255;
        panes.push_back({(a + b + c) / 3.0f, Normalized(across), strength});
    }
    return panes;
}

float LampLightAt(Vector2 ground, const std::vector<Pane>& panes) {
    float light = 0;
    for (const Pane& pane : panes) {
        const Vector3 way = Vector3(ground.x, 0, ground.y) - pane.Centre;
        // Falls from 1 straight below the pane to 0 at kLampReach, whatever the height. At half
        // the reach it is 0.75, and its cube below about 0.42, which lets the light end softly.
        const float near = 1 - (way.x * way.x + way.z * way.z) / (kLampReach * kLampReach);
        if (near <= 0) continue;
        const float facing = std::max(glm::dot(pane.Normal, Normalized(way)), 0.0f) + kLampSpill;
        light += pane.Strength * facing * near * near * near / (1 + 0.15f * way.y * way.y);
    }
    // Keeps the sum of many panes below 1: a light of 1 gives 1 - exp(-1.5), about 0.78.
    return 1 - std::exp(-light * kLampPower);
}

Picture BakeLampTile(const Rect& ground, const std::vector<Pane>& panes) {
    Picture tile(kLampTileSide, kLampTileSide);
    for (int y = 0; y < kLampTileSide; ++y) {
        for (int x = 0; x < kLampTileSide; ++x) {
            // Dividing by 31 puts the first texel on the edge at Min and the last on the edge at
            // Max, which the scale and offset in Bake rely on.
            const float light = LampLightAt(ground.Min + ground.Size() * Vector2(x, y) / (kLampTileSide - 1.0f), panes);
            tile.At(x, y) = Pixel::From({light, light, light});
        }
    }
    return tile;
}

}  // namespace

const std::optional<BakedLamps>& LampBakery::Bake(const MeshPtr& mesh) {
    const auto [entry, isNew] = baked_.try_emplace(mesh);
    // A mesh seen before leaves this empty as well, so the next line returns its stored outcome,
    // lit or not.
    const std::vector<Pane> panes = isNew && mesh ? PanesOf(mesh->Data()) : std::vector<Pane>();
    if (panes.empty()) return entry->second;

    Bounds lit;
    for (const Pane& pane : panes) lit.Include(Bounds::Around(pane.Centre, Vector3(2 * kLampReach)));
    const Rect ground{{lit.Min.x, lit.Min.z}, {lit.Max.x, lit.Max.z}};

    constexpr int kPageSide = kLampTileSide * kLampTilesAcross;
    const int tile = usedTiles_++ % (kLampTilesAcross * kLampTilesAcross);
    // Tile 144 wraps to 0 and starts a new page; the full one lives on through the BakedLamps that
    // point to it.
    if (tile == 0) page_ = std::make_shared<Texture>(Picture(kPageSide, kPageSide));
    // Tile 14 is in column 2 of row 1, so its corner is (64, 32).
    const Vector2Int corner = Vector2Int(tile % kLampTilesAcross, tile / kLampTilesAcross) * kLampTileSide;
    page_->SetBlock(corner.x, corner.y, BakeLampTile(ground, panes));

    // From the middle of the first texel to that of the last, so that neighbours do not bleed in.
    const Vector4 scaleOffset = Vector4(Vector2(kLampTileSide - 1), Vector2(corner) + 0.5f) / float{kPageSide};
    return entry->second = BakedLamps{page_, scaleOffset, ground};
}

const MeshPtr& LampBakery::GroundMesh() {
    if (!ground_) {
        // Uv runs with x and z, so once scaled to Ground the corner at Min reads the tile's first
        // texel.
        const auto corner = [](float u, float v) { return Vertex{.Position = {u - 0.5f, 0, v - 0.5f}, .Uv = {u, v}}; };
        MeshData square;
        square.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        ground_ = std::make_shared<Mesh>(std::move(square));
    }
    return ground_;
}

}  // namespace tavo
