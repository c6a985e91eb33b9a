/*
 * Writes land, mountains and lakes into height and layer maps that belong to the caller. Segments
 * set flat squares with a shore, landforms add a noisy cone to the heights and paint the cells
 * under it, and the last pass lays grass and sand by the heights it reads from the terrain data.
 * Height maps count in samples and layer maps in cells of SamplesPerUnit samples a side, hence the
 * divisions by it. Handing the results to the terrain is left to the caller.
 */
#include "town/terrain/terrain_shaper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/noise.h"

namespace tavo {
namespace {

constexpr float kShoreNoise = 0.4f;
// Normalised: the change at a landform's centre where the noise is 1.
constexpr float kLandformHeight = 0.4f;
// Normalised height at which the rock weight of a mountain reaches 1.
constexpr float kFullRockHeight = 0.2f;
// Normalised height at which the grass weight of a mountain falls to 0.
constexpr float kGrassLine = 0.15f;
constexpr double kHighestLand = 1.61;  ///< In world units: just above the flat land.
constexpr int kSlopeReach = 3;         ///< In cells.
constexpr float kGrassWaves = 100;     ///< Of noise, across the map.

/// The samples of one axis from First up to but excluding End.
struct SampleSpan {
    int First;
    int End;

    // Works in 64 bits and clips last, so a centre far off the map does not overflow but gives an
    // empty span at the edge. Centre 200 with reach 20 on a side of 401 gives 180 up to but
    // excluding 220.
    static SampleSpan Around(int64_t centre, int64_t reach, int side) {
        const auto clip = [side](int64_t sample) { return static_cast<int>(std::clamp<int64_t>(sample, 0, side)); };
        return {clip(centre - reach), clip(centre + reach)};
    }
    bool IsEmpty() const { return End <= First; }
    SampleSpan Widened(int by, int side) const { return {std::max(0, First - by), std::min(side, End + by)}; }
    /// How many samples outside it `sample` lies; not positive within.
    int Beyond(int sample) const { return std::max(First - sample, sample - End + 1); }
};

/// The shore is laid in rings from the outside in, each over all the later ones.
float ShoreHeight(float height, int distance, int fallOff, float land, float noise) {
    // The outermost ring has weight 0 and the weight grows inwards: with a fallOff of 16, ring 8
    // weighs 0.5. Without noise, a sample at distance 8 thus rises from 0 to half of the land
    // height. Noise adds up from ring to ring, but the result is capped at the land height, where
    // the loop ends.
    for (int ring = fallOff; ring >= distance && height != land; --ring) {
        const float weight = 1 - static_cast<float>(ring) / static_cast<float>(fallOff);
        height = std::min(land, std::max(land * weight, height) + land * kShoreNoise * noise * weight);
    }
    return height;
}

void PaintLake(LayerWeights& cell, float shareOfLand) {
    // The weights follow the order of GroundLayer. At half the land height this gives 0.5 sand and
    // 0.5 dark grass, and the light grass keeps its old weight.
    cell = {0, shareOfLand, 1 - shareOfLand, 0, cell[kLightGrassLayer]};
}

void PaintMountain(LayerWeights& cell, float height) {
    const auto squared = [](float value) { return value * value; };
    // At height 0.1 the rock weighs (0.1 / 0.2) squared = 0.25 and the light grass 1 - (0.1 /
    // 0.15) squared, about 0.56.
    cell = {0, 0, 0, squared(height / kFullRockHeight), 1 - squared(height / kGrassLine)};
}

}  // namespace

void TerrainShaper::CreateSegment(Vector2Int segment, int side, int fallOff) const {
    const int samples = Heights.Side();
    const int64_t width = int64_t{SamplesPerUnit} * side;
    // Segment 0 is centred on the middle sample, and neighbours meet without overlap. With 401
    // samples, 4 per unit and a side of 10, segment 0 covers samples 180 to 219 and segment 1
    // covers 220 to 259.
    const auto rows = SampleSpan::Around(width * segment.x + samples / 2, width / 2, samples);
    const auto columns = SampleSpan::Around(width * segment.y + samples / 2, width / 2, samples);
    // Tested before widening, since a widened empty span would no longer be empty and would raise
    // a shore at the map's edge for a segment that lies beyond it.
    if (rows.IsEmpty() || columns.IsEmpty()) return;

    const SampleSpan shoreRows = rows.Widened(fallOff, samples);
    const SampleSpan shoreColumns = columns.Widened(fallOff, samples);
    for (int row = shoreRows.First; row < shoreRows.End; ++row) {
        for (int column = shoreColumns.First; column < shoreColumns.End; ++column) {
            float& height = Heights.At(row, column);
            // The larger of the two distances counts, so the shore runs in square rings, corners
            // included.
            const int distance = std::max(rows.Beyond(row), columns.Beyond(column));
            if (distance <= 0) {
                height = LandHeight;
            } else if (height != LandHeight) {
                // Samples at exactly LandHeight are left alone, so a new shore does not roughen a
                // neighbour's land. The exact comparison works because flat land is assigned this
                // very value.
                height = ShoreHeight(height, distance, fallOff, LandHeight, NoiseAt(row, column));
            }
        }
    }
}

// Adds to the heights it finds, so placing the same landform twice doubles it; pass in new ones.
void TerrainShaper::PlacePerlinPoint(Vector2Int position, int radius, bool lake) const {
    const int samples = Heights.Side();
    const int64_t centreRow = samples / 2 + int64_t{SamplesPerUnit} * position.x;
    const int64_t centreColumn = samples / 2 + int64_t{SamplesPerUnit} * position.y;
    const int64_t reach = int64_t{SamplesPerUnit} * radius;
    const auto rows = SampleSpan::Around(centreRow, reach, samples);
    const auto columns = SampleSpan::Around(centreColumn, reach, samples);

    for (int row = rows.First; row < rows.End; ++row) {
        for (int column = columns.First; column < columns.End; ++column) {
            // A radius of 0 leaves both spans empty, so this never divides by zero.
            const float share =
                glm::length(Vector2(row - centreRow, column - centreColumn)) / static_cast<float>(reach);
            if (share > 1) continue;
            float& height = Heights.At(row, column);
            // Halfway out with noise 0.5, a mountain adds 0.4 * 0.5 * 0.5 = 0.1, which lifts land
            // of 0.1 to 0.2.
            height += (lake ? -kLandformHeight : kLandformHeight) * NoiseAt(row, column) * (1 - share);

            // The last row and column of samples close the map and have no cell.
            if (std::max(row, column) / SamplesPerUnit >= AlphaMaps.Side()) continue;
            // Several samples share a cell and each repaints it, so the last one visited within
            // the circle settles its weights.
            LayerWeights& cell = AlphaMaps.At(row / SamplesPerUnit, column / SamplesPerUnit);
            if (lake) {
                PaintLake(cell, height / LandHeight);
            } else {
                PaintMountain(cell, height);
            }
        }
    }
}

void TerrainShaper::PaintTerrainAtTrees(const TerrainData& terrain) const {
    const int step = SamplesPerUnit;
    const int reach = kSlopeReach * step;
    const float waves = kGrassWaves / static_cast<float>(AlphaMaps.Side());
    const SampleArea shaped = terrain.ShapedArea();
    // The area's x counts columns and its y rows. The limit is needed because the closing sample,
    // such as 400 at 4 per cell, would lead to cell 100 where 99 is the last.
    const Vector2Int last = glm::min(shaped.Last / step, AlphaMaps.Side() - 1);

    for (int row = shaped.First.y / step; row <= last.y; ++row) {
        for (int column = shaped.First.x / step; column <= last.x; ++column) {
            const auto heightAt = [&](int rows, int columns) {
                return terrain.SampleHeight(row * step + rows, column * step + columns);
            };
            const float height = heightAt(step / 2, step / 2);
            if (height <= 0 || static_cast<double>(height) > kHighestLand) continue;

            // Looks three cells out in four directions for a drop, so sand begins on the flat land
            // before its edge.
            const float lowest =
                std::min({heightAt(0, reach), heightAt(0, -reach), heightAt(reach, 0), heightAt(-reach, 0)});
            LayerWeights& cell = AlphaMaps.At(row, column);
            cell[kSeaFloorLayer] = 0;
            // Land at 1.6 with a lowest neighbour of 0.8 gets 0.8 / 1.61, about 0.5 sand, and the
            // rest goes to light grass.
            cell[kSandLayer] = std::abs(lowest - height) / static_cast<float>(kHighestLand);
            // Equal heights mean level ground on the lowest side, hence no sand. The noise then
            // splits the grass: 0.3 light leaves 0.7 dark.
            if (lowest == height) {
                cell[kLightGrassLayer] = PerlinNoise(Vector2(column, row) * waves);
                cell[kDarkGrassLayer] = 1 - cell[kLightGrassLayer];
            } else {
                cell[kLightGrassLayer] = 1 - cell[kSandLayer];
            }
        }
    }
}

}  // namespace tavo
