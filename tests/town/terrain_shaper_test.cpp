/*
 * Raises land, lakes and mountains on a height map and compares single samples and layer weights
 * with values worked out by hand. The shaper writes into the fixture's `heights` and `weights`, so
 * the tests read results there. A cell is four samples wide and cell 0 begins at sample 1024,
 * which is weight cell 256. Painting comes last, as it takes its slopes and heights from a terrain
 * filled from `heights`.
 */
#include "town/terrain/terrain_shaper.h"

#include <climits>

#include <gmock/gmock.h>

namespace tavo {
namespace {

class TerrainShaping : public testing::Test {
protected:
    static constexpr int kSamples = 2049;
    static constexpr int kMiddle = 1024;
    static constexpr float kLand = 0.1f;

    void Raise(Vector2Int segment) const { shaper.CreateSegment(segment, 20, 16); }
    // The terrain must have its sample count before it is given heights, and both before the
    // shaper paints from it.
    void Paint() {
        terrain.Resize({512, 16, 512}, kSamples);
        terrain.SetHeights(heights);
        shaper.PaintTerrainAtTrees(terrain);
    }

    float noise = 0;
    HeightMap heights{kSamples, 0};
    AlphaMap weights{512, kUnpaintedGround};
    TerrainData terrain{512};
    // The shaper is declared after the maps it works on, so they exist first. The lambda reads
    // `noise` at the time of the call, which lets a test change it between two shaping steps.
    TerrainShaper shaper{heights, weights, 4, kLand, [this](int, int) { return noise; }};
};

TEST_F(TerrainShaping, ASegmentIsFlatAndItsShoreFallsOffOverSixteenSamples) {
    Raise({0, 0});
    // A segment of 20 cells spans 80 samples, from 1024 - 40 = 984 to 1063. Sample 983 is one step
    // out and keeps 15/16 of 0.1, 976 is eight out and keeps half, and 968 is sixteen out and has
    // none.
    for (const auto& [sample, height] : {std::pair{984, kLand},
                                         {1063, kLand},
                                         {983, 0.09375f},
                                         {1064, 0.09375f},
                                         {976, 0.05f},
                                         {968, 0.0f},
                                         {1079, 0.0f}}) {
        EXPECT_FLOAT_EQ(heights.At(sample, kMiddle), height) << sample;
        EXPECT_FLOAT_EQ(heights.At(kMiddle, sample), height) << sample;
    }
}

TEST_F(TerrainShaping, ShoreNoiseAddsUpRingByRingAndSparesTheNeighbours) {
    noise = 0.5f;
    Raise({0, 0});
    Raise({1, 0});
    // Fourteen samples out: rings 15 and 14 each add a fifth of their share of the land's height.
    EXPECT_FLOAT_EQ(heights.At(kMiddle, 970), kLand * 2 / 16 * 1.2f);
    for (int row = 984; row < 1144; ++row) ASSERT_EQ(heights.At(row, 984), kLand) << row;
    // Column 1100 lies past the shore's end at 1079. If the segment's X ran along columns, segment
    // (1, 0) would cover 1064 to 1143 and this would be land.
    EXPECT_EQ(heights.At(kMiddle, 1100), 0) << "rows follow the server's X";
}

TEST_F(TerrainShaping, LakesSinkAndMountainsRiseWithinTheirRadius) {
    Raise({0, 0});
    noise = 0.125f;
    // The radius of 5 cells is 20 samples. Ten samples out, half of the centre's drop of 0.05
    // remains, and (15, 15) is about 21 away and keeps its height.
    shaper.PlacePerlinPoint({0, 0}, 5, true);
    EXPECT_FLOAT_EQ(heights.At(kMiddle, kMiddle), 0.05f);
    EXPECT_FLOAT_EQ(heights.At(kMiddle, kMiddle + 10), 0.075f);
    EXPECT_EQ(heights.At(kMiddle + 15, kMiddle + 15), kLand);
    // A cell's weights follow its last sample, here 1027 of 1024 to 1027. The mountain below uses
    // the same rule: cell 263 ends at sample 1055, which is `kMiddle + 31`.
    const float last = heights.At(kMiddle + 3, kMiddle + 3) / kLand;
    EXPECT_EQ(weights.At(256, 256), (LayerWeights{0, last, 1 - last, 0, 0}));

    noise = 0;
    heights.At(kMiddle + 31, kMiddle + 3) = 0.15f;
    shaper.PlacePerlinPoint({7, 0}, 2, false);
    EXPECT_THAT(weights.At(263, 256), testing::Pointwise(testing::FloatEq(), LayerWeights{0, 0, 0, 0.5625f, 0}));
}

TEST_F(TerrainShaping, FlatLandGetsTwoGrassesAndSlopesGetSand) {
    Raise({0, 0});
    Paint();
    const LayerWeights middle = weights.At(256, 257);
    EXPECT_EQ(middle[kSeaFloorLayer] + middle[kSandLayer], 0);
    EXPECT_GT(middle[kDarkGrassLayer], 0);
    EXPECT_FLOAT_EQ(middle[kDarkGrassLayer] + middle[kLightGrassLayer], 1);
    // Three cells further out the shore has dropped by three quarters.
    EXPECT_NEAR(weights.At(256, 246)[kSandLayer], 1.2f / 1.61f, 1e-5f);
    // Cell 240 covers samples 960 to 963, beyond the shore's end at 968, so painting leaves it
    // alone.
    EXPECT_EQ(weights.At(256, 240), kUnpaintedGround);
}

TEST_F(TerrainShaping, WhatLiesBeyondTheMapWritesNothing) {
    noise = 0.5f;
    // Segment 14 would begin at sample 2104 and its shore at 2088, past the last sample, 2048. The
    // extreme integers would overflow if multiplied up to samples in 32 bits.
    for (const int far : {14, -14, INT_MAX, INT_MIN}) Raise({far, 0});
    for (const int far : {300, -300, INT_MAX, INT_MIN}) shaper.PlacePerlinPoint({0, far}, 9, false);
    shaper.PlacePerlinPoint({0, 0}, INT_MIN, false);
    EXPECT_TRUE(heights == HeightMap(kSamples, 0));

    Raise({13, 13});
    Raise({-13, -13});
    Paint();
    EXPECT_EQ(weights.At(511, 511)[kSeaFloorLayer] + weights.At(0, 0)[kSeaFloorLayer], 0);
    // Cell 256 lands on sample 2048, the last one, but on weight cell 512, one past the end. The
    // height must rise without a weight being written.
    shaper.PlacePerlinPoint({256, 256}, 2, false);
    EXPECT_GT(heights.At(2048, 2048), kLand);
}

}  // namespace
}  // namespace tavo
