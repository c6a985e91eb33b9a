#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tavo {

/// Rows run along z and columns along x.
template <class Cell>
class SquareGrid {
public:
    SquareGrid() = default;
    SquareGrid(int side, const Cell& fill) : side_(side), cells_(static_cast<size_t>(side) * side, fill) {}

    int Side() const { return side_; }
    Cell& At(int row, int column) { return cells_[Index(row, column)]; }
    const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }
    std::span<Cell> Row(int row) { return std::span(cells_).subspan(Index(row, 0), side_); }
    std::span<const Cell> Row(int row) const { return std::span(cells_).subspan(Index(row, 0), side_); }
    void Fill(const Cell& value) { std::ranges::fill(cells_, value); }

    bool operator==(const SquareGrid&) const = default;

private:
    size_t Index(int row, int column) const { return static_cast<size_t>(row) * side_ + column; }

    int side_ = 0;
    std::vector<Cell> cells_;
};

inline constexpr size_t kTerrainLayers = 5;
using LayerWeights = std::array<float, kTerrainLayers>;
inline constexpr LayerWeights kUnpaintedGround{1, 0, 0, 0, 0};

using HeightMap = SquareGrid<float>;  ///< 0..1; what lies outside counts as the nearer end.
using AlphaMap = SquareGrid<LayerWeights>;

/// The samples or cells from First to Last, both included, as (column, row); empty until one is included.
struct SampleArea {
    Vector2Int First{std::numeric_limits<int>::max()};
    Vector2Int Last{std::numeric_limits<int>::min()};

    bool IsEmpty() const { return Last.x < First.x; }
    void Include(const SampleArea& other) {
        First = glm::min(First, other.First);
        Last = glm::max(Last, other.Last);
    }
};

/// The shape and the paint of a square terrain whose corner is at the origin. Both are written whole; listeners learn
/// which part has changed. Shared by shared_ptr.
class TerrainData {
public:
    explicit TerrainData(int alphamapSide) : alphamaps_(alphamapSide, kUnpaintedGround) {}

    /// Gives it `samples` heights along each side, all 0 if it had another number.
    void Resize(Vector3 size, int samples);
    Vector3 Size() const { return size_; }
    /// The distance between two height samples.
    float Spacing() const { return size_.x / static_cast<float>(heights_.Side() - 1); }

    const HeightMap& Heights() const { return heights_; }
    const AlphaMap& Alphamaps() const { return alphamaps_; }
    /// Each throws std::invalid_argument for a grid of another size.
    void SetHeights(const HeightMap& heights);
    void SetAlphamaps(const AlphaMap& alphamaps);

    /// Holds every sample that has ever left 0.
    SampleArea ShapedArea() const { return shaped_; }

    /// In world units. Beyond the edge both give the edge's height.
    float SampleHeight(int row, int column) const {
        const int last = heights_.Side() - 1;
        return Clamp01(heights_.At(std::clamp(row, 0, last), std::clamp(column, 0, last))) * size_.y;
    }
    float HeightAt(Vector2 point) const;
    /// The normal over `reach` world units each way.
    Vector3 NormalAt(Vector2 point, float reach) const;

    Event<SampleArea> OnHeightsChanged;
    Event<SampleArea> OnAlphamapsChanged;

private:
    Vector3 size_{1};
    HeightMap heights_{2, 0};
    AlphaMap alphamaps_;
    SampleArea shaped_;
};

}  // namespace tavo
