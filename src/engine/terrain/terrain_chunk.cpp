/*
 * Copies one square of the terrain's heights and turns it into meshes at several levels of detail.
 * Read takes the heights, keeps the previous ones for the vertices' Uv.x and drops the cached
 * meshes; MeshOf then builds a level when it is first asked for. The earlier heights have no cells
 * until Read has returned true, so meshes may be asked for only after that.
 */
#include "engine/terrain/terrain_chunk.h"

namespace tavo {
namespace {

constexpr int kSamplesPerVertex = 2;
constexpr int kChunkQuads = TerrainChunk::kSamples / kSamplesPerVertex;
/// A curtain hangs this far below a chunk's rim and closes the gaps to a neighbour of another level.
constexpr float kSkirtDepth = 0.6f;

/// `from` and `to` run clockwise round the chunk, seen from above.
void AddSkirt(MeshData& mesh, Vertex from, Vertex to) {
    // Uv.x holds a height too and sinks by the same amount, so the curtain hangs equally deep from
    // the old ground and the new.
    const auto lowered = [](Vertex vertex) {
        vertex.Position.y -= kSkirtDepth;
        vertex.Uv.x -= kSkirtDepth;
        return vertex;
    };
    mesh.AddQuad(to, from, lowered(from), lowered(to));
}

}  // namespace

TerrainChunk::TerrainChunk(Vector2Int firstSample, float hiddenBelow)
    : firstSample_(firstSample), hiddenBelow_(hiddenBelow), heights_(kChunkQuads + 1, 0) {}

bool TerrainChunk::Read(const TerrainData& terrain) {
    HeightMap heights(kChunkQuads + 1, 0);
    Bounds extent;
    for (int row = 0; row <= kChunkQuads; ++row) {
        for (int column = 0; column <= kChunkQuads; ++column) {
            const Vector2Int sample = firstSample_ + Vector2Int(column, row) * kSamplesPerVertex;
            const float height = heights.At(row, column) = terrain.SampleHeight(sample.y, sample.x);
            const Vector2 place = Vector2(sample) * terrain.Spacing();
            extent.Include(Vector3(place.x, height, place.y));
        }
    }
    if (heights == heights_) return false;
    before_ = std::exchange(heights_, std::move(heights));
    // The test matches the one in Build: when no vertex rises above hiddenBelow_, no quad would be
    // kept either.
    extent_ = extent.Max.y > hiddenBelow_ ? extent : Bounds{};
    meshes_ = {};
    return true;
}

const MeshPtr& TerrainChunk::MeshOf(int level, const TerrainData& terrain) {
    MeshPtr& mesh = meshes_.at(level);
    // Level 0, 1 or 2 gives a step of 1, 2 or 4, so 64, 32 or 16 quads along a side; at() throws
    // for other levels.
    if (!mesh) mesh = std::make_shared<Mesh>(Build(1 << level, terrain), "Terrain");
    return mesh;
}

MeshData TerrainChunk::Build(int step, const TerrainData& terrain) const {
    const int quads = kChunkQuads / step;
    // Stays the vertex distance of level 0 whatever the step, so that a vertex has the same normal
    // in each level.
    const float spacing = terrain.Spacing() * kSamplesPerVertex;
    MeshData mesh;
    for (int row = 0; row <= kChunkQuads; row += step) {
        for (int column = 0; column <= kChunkQuads; column += step) {
            const Vector2 place = Vector2(firstSample_) * terrain.Spacing() + Vector2(column, row) * spacing;
            mesh.Vertices.push_back({.Position = {place.x, heights_.At(row, column), place.y},
                                     .Normal = terrain.NormalAt(place, spacing),
                                     .Uv = {before_.At(row, column), 0}});
        }
    }

    const auto heightOf = [&mesh](uint32_t index) { return mesh.Vertices[index].Position.y; };
    for (int row = 0; row < quads; ++row) {
        for (int column = 0; column < quads; ++column) {
            const auto first = static_cast<uint32_t>(row * (quads + 1) + column);
            const std::array<uint32_t, 4> corners{first, first + quads + 1, first + quads + 2, first + 1};
            // The highest corner decides, so a quad that is only partly under hiddenBelow_ stays
            // whole.
            if (heightOf(std::ranges::max(corners, {}, heightOf)) <= hiddenBelow_) continue;

            // Cutting along the more level diagonal keeps a slanting shore from turning into a saw.
            const auto tilt = [&](int from) { return std::abs(heightOf(corners[from]) - heightOf(corners[from + 2])); };
            const int turn = tilt(0) <= tilt(1) ? 0 : 1;
            // Turn 0 cuts from corner 0 to 2, turn 1 from 1 to 3. Heights 0, 1, 1, 1 tilt by 1 and
            // 0, which gives turn 1 and the triangles 1, 2, 3 and 1, 3, 0.
            for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(corners[(corner + turn) % 4]);

            // Entry i stands for the edge from corner i to the next, so the order must follow that
            // of corners.
            const std::array onRim{column == 0, row == quads - 1, column == quads - 1, row == 0};
            for (size_t side = 0; side < onRim.size(); ++side) {
                if (onRim[side]) AddSkirt(mesh, mesh.Vertices[corners[side]], mesh.Vertices[corners[(side + 1) % 4]]);
            }
        }
    }
    return mesh;
}

}  // namespace tavo
