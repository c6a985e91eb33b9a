/*
 * Turns triangles and blocked boxes into Detour tiles, and rebuilds just those whose input
 * changed. BuildChangedTiles sorts the geometry into tiles, compares digests and runs a TileBuild
 * for each difference. A TileBuild voxelises the ground, cuts away what an agent cannot stand on,
 * traces polygons around the rest, packs them and finally lowers them onto the real ground. The
 * stages pass their results on through members, so their order is fixed.
 */
#include "engine/navigation/mesh/tile_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

using Triangle = NavigationGeometry::Triangle;

constexpr float kCellHeight = 0.1f;
constexpr float kMaxEdgeErrorCells = 1.1f;
// Counted in cells of area: isolated regions below 8 cells are dropped, and those below 400, a
// square of 20 by 20, are merged into neighbours where possible.
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 400;
constexpr float kDetailSampleCells = 6;
/// Geometry beyond this many tiles from the origin is left out.
constexpr int kFarthestTile = 256;

/// The geometry that reaches into one tile or its border.
struct TileInput {
    std::vector<Triangle> Ground;
    std::vector<BlockedBox> Boxes;

    size_t Digest() const {
        // A sum, because the order in which things were collected does not matter.
        size_t digest = 0;
        // Hashes the raw bytes, so neither type may hold padding, whose content could differ
        // between equal items. Equal items add up in the sum, where an exclusive or would cancel
        // them out.
        const auto add = [&digest](const auto& item) {
            digest += std::hash<std::string_view>{}({reinterpret_cast<const char*>(&item), sizeof item});
        };
        std::ranges::for_each(Ground, add);
        std::ranges::for_each(Boxes, add);
        return digest;
    }
};

// Rounds up, so that the cells never cover less than the length: 1.75 in cells of 0.1 gives 18.
int CellsCovering(float length, float cell) {
    return ToInt32(std::ceil(length / cell));
}

// Erosion eats in from the rim of the voxel grid as well, by the agent's radius. The border takes
// that loss in place of the tile, with 3 cells to spare. A radius of 0.5 in cells of 0.2 gives 3 +
// 3 = 6.
int BorderCells(const NavigationSettings& settings) {
    return CellsCovering(settings.AgentRadius, settings.CellSize) + 3;
}

// The corners run around the outline, back left, front left, front right, back right, since Recast
// wants a polygon and not a loose set of points. They all lie at the height of the centre.
std::array<Vector3, 4> FootprintOf(const BlockedBox& box) {
    const Quaternion rotation = FromEuler({0, box.Yaw, 0});
    const Vector3 right = rotation * kRight * (box.Size.x / 2);
    const Vector3 ahead = rotation * kForward * (box.Size.z / 2);
    return {box.Centre - right - ahead, box.Centre - right + ahead, box.Centre + right + ahead,
            box.Centre + right - ahead};
}

// Visits the tiles whose area, widened by the border, meets the bounds of the corners. With tiles
// of 10 and a border of 1, a span from 9.5 to 12 widens to 8.5 to 13 and so touches tiles 0 and 1.
void ForEachTileNear(const NavigationSettings& settings, std::span<const Vector3> corners, const auto& visit) {
    Bounds bounds;
    for (const Vector3 corner : corners) bounds.Include(corner);
    const float border = static_cast<float>(BorderCells(settings)) * settings.CellSize;
    const auto tileAt = [&](float position) {
        // The clamp keeps far-off geometry from stretching the loops without end. What lands in an
        // outermost tile without reaching it is skipped by the rasteriser.
        return std::clamp(ToInt32(std::floor(position / settings.TileSize())), -kFarthestTile, kFarthestTile);
    };
    for (int x = tileAt(bounds.Min.x - border); x <= tileAt(bounds.Max.x + border); ++x) {
        for (int z = tileAt(bounds.Min.z - border); z <= tileAt(bounds.Max.z + border); ++z) visit(TilePlace{x, z});
    }
}

/// Takes one tile through Recast's stages.
class TileBuild {
public:
    TileBuild(const NavigationSettings& settings, TilePlace place, const TileInput& input)
        : settings_(settings), place_(place), input_(input) {}

    // A failed stage gives the same empty data as ground that nobody can walk on. The caller has
    // recorded the digest by then, so the tile is not tried again until its geometry changes.
    std::vector<uint8_t> Run() {
        if (!Rasterise() || !MarkWalkable() || !Triangulate()) {
            Log::Warning("The navigation tile ({}, {}) could not be built", place_.first, place_.second);
            return {};
        }
        std::vector<uint8_t> data = Serialise();
        if (!data.empty()) LowerToGround(data);
        return data;
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    bool Rasterise() {
        Bounds heights;
        for (const Triangle& triangle : input_.Ground) {
            for (const Vector3 corner : triangle) heights.Include(corner);
        }
        const int side = settings_.TileCells + 2 * border_;
        const auto edge = [this](int tile, int cells) {
            // With 64 cells to a tile and a border of 6, tile 1 starts at cell 64 - 6 = 58 and, 76
            // cells on, ends at 134, which is 6 past the end of the tile.
            return static_cast<float>(tile * settings_.TileCells - border_ + cells) * settings_.CellSize;
        };
        // Rounding down to a whole number makes the height layers of neighbouring tiles line up,
        // as ten layers make one unit. There is ground in every tile that gets here, so the bounds
        // are not empty.
        const Vector3 min{edge(place_.first, 0), std::floor(heights.Min.y) - 1, edge(place_.second, 0)};
        const Vector3 max{edge(place_.first, side), heights.Max.y + 1, edge(place_.second, side)};
        if (!rcCreateHeightfield(&context_, *solid_, side, side, &min.x, &max.x, settings_.CellSize, kCellHeight)) {
            return false;
        }
        const float flattest = std::cos(glm::radians(settings_.MaxSlope));
        return std::ranges::all_of(input_.Ground, [&](const Triangle& triangle) {
            const auto& [a, b, c] = triangle;
            // The absolute value makes the winding irrelevant. At a slope limit of 45 degrees the
            // normal's y must be at least 0.707. Steeper triangles are rasterised too, as they
            // still take up space.
            const bool walkable = std::abs(Normalized(glm::cross(b - a, c - a)).y) >= flattest;
            return rcRasterizeTriangle(&context_, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                                       walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid_, climb_);
        });
    }

    bool MarkWalkable() {
        const int height = CellsCovering(settings_.AgentHeight, kCellHeight);
        // Takes the walkable mark from floors with too little headroom, before the compact field
        // is built from what remains.
        rcFilterWalkableLowHeightSpans(&context_, height, *solid_);
        if (!rcBuildCompactHeightfield(&context_, height, climb_, *solid_, *open_)) return false;
        for (const BlockedBox& box : input_.Boxes) {
            const std::array<Vector3, 4> corners = FootprintOf(box);
            // Blocks floors that are less than an agent's height below the box, where a head would
            // hit it, up to one step above its top. A box from 0 to 2 with an agent of height 2
            // and a climb of 0.4 blocks from -2 to 2.4.
            rcMarkConvexPolyArea(&context_, glm::value_ptr(corners[0]), static_cast<int>(corners.size()),
                                 box.Centre.y - box.Size.y / 2 - settings_.AgentHeight,
                                 box.Centre.y + box.Size.y / 2 + settings_.MaxClimb, RC_NULL_AREA, *open_);
        }
        // Comes after the boxes so that the agent's radius is kept clear of them too. Paths can
        // then treat the agent as a point.
        return rcErodeWalkableArea(&context_, CellsCovering(settings_.AgentRadius, settings_.CellSize), *open_);
    }

    bool Triangulate() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Each stage reads what the one before it wrote, and the first failure ends the chain. The
        // regions leave out the border, so the polygons end at the tile's edge, where Detour links
        // them to the neighbours.
        return rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, border_, kMinRegionCells, kMergeRegionCells) &&
               rcBuildContours(&context_, *open_, kMaxEdgeErrorCells, 0, *contours) &&
               rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kDetailSampleCells * settings_.CellSize,
                                     kCellHeight, *detail_);
    }

    std::vector<uint8_t> Serialise() {
        // Detour's default filter passes any polygon that has a flag.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        dtNavMeshCreateParams params{.verts = polygons_->verts,
                                     .vertCount = polygons_->nverts,
                                     .polys = polygons_->polys,
                                     .polyFlags = polygons_->flags,
                                     .polyAreas = polygons_->areas,
                                     .polyCount = polygons_->npolys,
                                     .nvp = polygons_->nvp,
                                     .detailMeshes = detail_->meshes,
                                     .detailVerts = detail_->verts,
                                     .detailVertsCount = detail_->nverts,
                                     .detailTris = detail_->tris,
                                     .detailTriCount = detail_->ntris,
                                     .tileX = place_.first,
                                     .tileY = place_.second,
                                     .walkableHeight = settings_.AgentHeight,
                                     .walkableRadius = settings_.AgentRadius,
                                     .walkableClimb = settings_.MaxClimb,
                                     .cs = settings_.CellSize,
                                     .ch = kCellHeight};
        // These bounds are the tile's own, without the border that the voxel grid had.
        dtVcopy(params.bmin, polygons_->bmin);
        dtVcopy(params.bmax, polygons_->bmax);
        uint8_t* data = nullptr;
        int size = 0;
        // Fails when there are no polygons, which makes the tile an empty one.
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        // Frees Detour's buffer once the return value has copied it.
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

    /// Voxels round heights up, which would leave the walkers' feet in the air.
    void LowerToGround(std::vector<uint8_t>& data) const {
        // The view works directly in `data` and does not own it, so changes to its vertices are
        // changes to the tile.
        dtNavMesh view;
        if (dtStatusFailed(view.init(data.data(), static_cast<int>(data.size()), 0))) return;
        // The overload that is not const is private in Detour, hence the const view.
        const dtMeshTile& tile = *std::as_const(view).getTile(0);
        for (ptrdiff_t i = 0; i < tile.header->vertCount; ++i) LowerVertex(tile.verts + 3 * i);
        // Heights on a polygon are interpolated from both sets of vertices, so both have to come
        // down.
        for (ptrdiff_t i = 0; i < tile.header->detailVertCount; ++i) LowerVertex(tile.detailVerts + 3 * i);
    }

    void LowerVertex(float* vertex) const {
        for (const auto& [a, b, c] : input_.Ground) {
            float height = 0;
            // Half an agent's height tells storeys apart: for a height of 2, a vertex at 3.1
            // ignores a floor at 0 and takes one at 3. The first match wins, and without one the
            // vertex stays where it is.
            if (dtClosestHeightPointTriangle(vertex, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c), height) &&
                std::abs(height - vertex[1]) < settings_.AgentHeight / 2) {
                vertex[1] = height;
                return;
            }
        }
    }

    const NavigationSettings& settings_;
    TilePlace place_;
    const TileInput& input_;
    // Initialised from settings_, which therefore has to be declared first.
    int border_ = BorderCells(settings_);
    int climb_ = CellsCovering(settings_.MaxClimb, kCellHeight);
    rcContext context_{false};
    Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The digests cover geometry alone, so `built` has to stem from the same settings. If it records
// tiles A and B, and the geometry now gives an unchanged A and a new C, the result holds data for
// C, an empty B, and digests of A and C.
TileChanges BuildChangedTiles(const NavigationSettings& settings, const std::vector<Triangle>& ground,
                              const std::vector<BlockedBox>& boxes, const TileDigests& built) {
    std::map<TilePlace, TileInput> inputs;
    for (const Triangle& triangle : ground) {
        ForEachTileNear(settings, triangle, [&](TilePlace place) { inputs[place].Ground.push_back(triangle); });
    }
    for (const BlockedBox& box : boxes) {
        ForEachTileNear(settings, FootprintOf(box), [&](TilePlace place) {
            // A box creates no tile of its own, since there is nothing to walk on without ground.
            // This is why the ground is sorted in first.
            if (const auto input = inputs.find(place); input != inputs.end()) input->second.Boxes.push_back(box);
        });
    }

    TileChanges changes;
    for (const auto& [place, input] : inputs) {
        const size_t digest = changes.Digests[place] = input.Digest();
        const auto previous = built.find(place);
        if (previous != built.end() && previous->second == digest) continue;
        changes.Tiles.push_back({place, TileBuild(settings, place, input).Run()});
    }
    for (const auto& [place, digest] : built) {
        // Empty data makes the mesh drop a tile that has lost all its ground.
        if (!inputs.contains(place)) changes.Tiles.push_back({place, {}});
    }
    return changes;
}

}  // namespace tavo
