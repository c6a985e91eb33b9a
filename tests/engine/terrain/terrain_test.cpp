/*
 * Checks one small plateau from each side that uses terrain: ray casts, drawing, the rise of new
 * land, the coast map and walkable ground. The fixture writes the heights once, and tests that
 * need more land raise another square, which goes through the same SetHeights call that the
 * terrain reacts to.
 */
#include "engine/terrain/terrain.h"

#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/rendering.h"
#include "engine/terrain/coast_map.h"
#include "engine/terrain/terrain_collider.h"
#include "engine/terrain/walkable_ground.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

/// 128 units square, under water up to 1, with a plateau 2 high from 40 to 60 along x and z.
class Plateau : public test::EngineTest {
protected:
    Plateau() {
        terrain.SetWaterLevel(1);
        terrain.RiseSeconds = 1;
        terrain.Object().Add<TerrainCollider>(data);
        // 513 samples span 128 units with 512 steps, so there are four samples to a unit, the
        // factor used in RaiseSquare. A stored height of 0.125 of the full 16 makes 2 units.
        data->Resize({128, 16, 128}, 513);
        RaiseSquare(40, 60);
    }

    void RaiseSquare(int from, int to) {
        HeightMap heights = data->Heights();
        for (int row = from * 4; row <= to * 4; ++row) {
            for (int column = from * 4; column <= to * 4; ++column) heights.At(row, column) = 0.125f;
        }
        data->SetHeights(heights);
    }

    // Declared before the terrain, whose initialiser already uses it.
    std::shared_ptr<TerrainData> data = std::make_shared<TerrainData>(128);
    Terrain& terrain = SceneObject::Create("Terrain").Add<Terrain>(data, std::array<TerrainLayer, kTerrainLayers>{});
};

TEST_F(Plateau, RaysHitItsTopItsSideAndTheFloorButNothingFromBelowOrBeside) {
    const auto hit = [](Vector3 from, Vector3 along) {
        const auto found = Physics::Raycast({from, Normalized(along)});
        return found ? found->Point : Vector3(-1);
    };
    EXPECT_LT(glm::distance(hit({30, 22, 50}, {1, -1, 0}), {50, 2, 50}), 0.01f);
    // The side climbs from 0 to 2 between the samples at 39.75 and 40, so a ray at height 1 meets
    // it halfway.
    EXPECT_LT(glm::distance(hit({-9, 1, 50}, kRight), {39.875f, 1, 50}), 0.01f);
    EXPECT_LT(glm::distance(hit({10, 50, 10}, -kUp), {10, 0, 10}), 0.01f);
    // This ray starts inside the plateau, below its surface, and the floor does not count as a hit
    // either.
    EXPECT_EQ(hit({50, 1, 50}, -kUp), Vector3(-1));
    EXPECT_EQ(hit({-5, 50, 10}, -kUp), Vector3(-1));
    EXPECT_EQ(hit({0, 3, 50}, kRight), Vector3(-1));
}

TEST_F(Plateau, OnlyLandIsDrawnAndLessOfItFromAfar) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Clear = CameraClear::SolidColor;
    camera.Object().SetEulerAngles({90, 0, 0});
    const auto trianglesFrom = [&](Vector3 eye) {
        camera.Object().SetPosition(eye);
        return Rendering::PlanFrame().Triangles;
    };
    const int64_t overWater = trianglesFrom({110, 10, 110});
    // The view over water is taken off as a baseline. What remains fits a square grid over the 20
    // units of land with one extra cell at each edge: 40 + 2 cells a side here, then 20 + 2 and 10
    // + 2 from higher up.
    EXPECT_EQ(trianglesFrom({50, 10, 50}) - overWater, 42 * 42 * 2);
    EXPECT_EQ(trianglesFrom({50, 50, 50}) - overWater, 22 * 22 * 2);
    EXPECT_EQ(trianglesFrom({50, 200, 50}) - overWater, 12 * 12 * 2);
    EXPECT_LT(overWater, 10);
}

TEST_F(Plateau, TheFirstLandIsThereAtOnceAndLaterLandRises) {
    EXPECT_EQ(terrain.Rise(), 1);
    RaiseSquare(40, 60);
    EXPECT_EQ(terrain.Rise(), 1) << "nothing changed";
    RaiseSquare(60, 70);
    EXPECT_EQ(terrain.Rise(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(terrain.Rise(), 1);
    EXPECT_THROW(data->SetHeights(HeightMap(3, 0)), std::invalid_argument);
}

TEST_F(Plateau, TheCoastMapHoldsTheDistanceToTheShoreNowAndBefore) {
    const auto distance = [](uint8_t coarse) {
        return Lerp(CoastMap::kInland, CoastMap::kOpenSea, static_cast<float>(coarse) / 255);
    };
    const CoastMap first = CoastMap().Next(*data, 1);
    EXPECT_NEAR(distance(first.At({34.2f, 50}).R), 5.75f, 0.3f);
    // The nearest land is the corner at 60, 60, so the distance is the root of 6.2² + 8.2², about
    // 10.3.
    EXPECT_NEAR(distance(first.At({66.2f, 68.2f}).R), 10.2f, 0.4f);
    EXPECT_EQ(first.At({50, 50}).R, 0);
    EXPECT_EQ(first.At({100, 100}).R, 255);

    RaiseSquare(60, 70);
    const Pixel drained = first.Next(*data, 1).At({66.2f, 68.2f});
    EXPECT_EQ(drained.R, 0);
    // The blue channel carries the red one of the map before, so one pixel tells both the new
    // shore and the old.
    EXPECT_EQ(drained.B, first.At({66.2f, 68.2f}).R);
}

TEST_F(Plateau, ItsWalkableGroundIsItsTopInFewTriangles) {
    const NavigationGeometry ground = WalkableGround(*data, 1.5f, 2.5f);
    float area = 0;
    for (const auto& [a, b, c] : ground.Triangles) area += glm::length(glm::cross(b - a, c - a)) / 2;
    // Only the flat top counts, 20 x 20 units; two triangles for each cell of samples would make
    // 12,800.
    EXPECT_FLOAT_EQ(area, 400);
    EXPECT_LE(ground.Triangles.size(), 80u);
}

}  // namespace
}  // namespace tavo
