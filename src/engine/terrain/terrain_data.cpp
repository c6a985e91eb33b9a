/*
 * Stores new heights and paint, tells listeners which rectangle changed, and answers height and
 * slope queries between the samples. Listeners run inside the setters, when the new values are
 * already in place.
 */
#include "engine/terrain/terrain_data.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/numbers.h"

namespace tavo {
namespace {

/// Makes `held` equal to `given` and returns where it differed.
template <class Cell>
SampleArea TakeChanges(SquareGrid<Cell>& held, const SquareGrid<Cell>& given) {
    // Checked before anything is written, so a grid of the wrong size leaves the held one
    // untouched.
    if (given.Side() != held.Side()) throw std::invalid_argument("the grid does not have the terrain's size");
    SampleArea changed;
    for (int row = 0; row < held.Side(); ++row) {
        const std::span<Cell> to = held.Row(row);
        const std::span<const Cell> from = given.Row(row);
        if (std::memcmp(std::as_bytes(to).data(), std::as_bytes(from).data(), to.size_bytes()) == 0) continue;
        for (int column = 0; column < held.Side(); ++column) {
            // The area is the rectangle round all changes: (2, 5) and (7, 3) give First (2, 3) and
            // Last (7, 5).
            if (std::exchange(to[column], from[column]) != from[column])
                changed.Include({{column, row}, {column, row}});
        }
    }
    return changed;
}

}  // namespace

void TerrainData::Resize(Vector3 size, int samples) {
    size_ = size;
    // With the same number the heights stay and only stretch, being fractions of size_.y. Neither
    // way raises an event.
    if (samples == heights_.Side()) return;
    heights_ = HeightMap(samples, 0);
    shaped_ = {};
}

void TerrainData::SetHeights(const HeightMap& heights) {
    const SampleArea changed = TakeChanges(heights_, heights);
    shaped_.Include(changed);
    if (!changed.IsEmpty()) OnHeightsChanged(changed);
}

void TerrainData::SetAlphamaps(const AlphaMap& alphamaps) {
    const SampleArea changed = TakeChanges(alphamaps_, alphamaps);
    if (!changed.IsEmpty()) OnAlphamapsChanged(changed);
}

float TerrainData::HeightAt(Vector2 point) const {
    const Vector2 sample = glm::clamp(point, 0.0f, size_.x) / Spacing();
    const int row = ToInt32(sample.y);
    const int column = ToInt32(sample.x);
    const Vector2 within = sample - Vector2(column, row);
    // At spacing 0.5, x = 1.2 is sample 2.4: four tenths of the way from column 2 to 3.
    // SampleHeight clamps the + 1 at the far edge.
    return Lerp(Lerp(SampleHeight(row, column), SampleHeight(row, column + 1), within.x),
                Lerp(SampleHeight(row + 1, column), SampleHeight(row + 1, column + 1), within.x), within.y);
}

Vector3 TerrainData::NormalAt(Vector2 point, float reach) const {
    const auto fall = [&](Vector2 along) { return HeightAt(point - along) - HeightAt(point + along); };
    // Ground that rises by 1 per unit along x gives (-2, 2, 0) for a reach of 1, which leans back
    // by 45 degrees.
    return Normalized({fall({reach, 0}), 2 * reach, fall({0, reach})});
}

}  // namespace tavo
