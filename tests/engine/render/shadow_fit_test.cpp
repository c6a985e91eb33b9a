/*
 * Fits the sun's view for a camera that turns in steps of 20° at two positions close together. The
 * stable fit must keep one size, cover the view and sit on whole texels, so that shadow edges do
 * not crawl. The close fit runs beside it as a contrast.
 */
#include "engine/render/frame/shadow_fit.h"

#include <set>

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(ShadowFit, AStableFitKeepsItsSizeAsTheCameraTurnsCoversTheViewAndMovesInWholeTexels) {
    const Bounds receivers{{-60, 0, -60}, {60, 6, 60}};
    const Vector3 sunDirection = Normalized({-0.5f, -1, 0.3f});
    constexpr float kShadowDistance = 40;
    constexpr float kReach = 42;  // 3.5 times the camera's height
    const ShadowQuality stable{.MapSide = kVeryHighShadowMapSide, .StableFit = true};
    // Floats in a set are compared exactly, so a single entry means that the size never changed at
    // all.
    std::set<float> closeSizes;
    std::set<float> stableSizes;
    for (float yaw = 0; yaw < 360; yaw += 20) {
        for (const float shift : {0.0f, 0.013f}) {
            const Viewpoint camera{
                .Position = {shift, 12, 0}, .Rotation = FromEuler({50, yaw, 0}), .Aspect = 16 / 9.0f, .Far = 75};
            closeSizes.insert(FitSunView(camera, receivers, sunDirection, kShadowDistance).OrthographicSize);
            const Viewpoint sun = FitSunView(camera, receivers, sunDirection, kShadowDistance, stable);
            stableSizes.insert(sun.OrthographicSize);

            const float texel = 2 * sun.OrthographicSize / kVeryHighShadowMapSide;
            // The conjugate of a unit rotation is its inverse, so this is the sun's position along
            // its own axes, counted in texels. Only x and y lie in the plane of the map and must
            // be whole.
            const Vector3 place = glm::conjugate(sun.Rotation) * sun.Position / texel;
            EXPECT_NEAR(place.x, std::round(place.x), 1e-2f);
            EXPECT_NEAR(place.y, std::round(place.y), 1e-2f);
            for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
                for (const float depth : {camera.Near, kReach}) {
                    // The four corners at two depths bound the visible volume, and between 0 and 1
                    // they are on the map.
                    const Vector3 seen = sun.Project(camera.Unproject(corner, depth));
                    EXPECT_GE(std::min(seen.x, seen.y), 0) << yaw << "° at " << depth;
                    EXPECT_LE(std::max(seen.x, seen.y), 1) << yaw << "° at " << depth;
                }
            }
        }
    }
    EXPECT_EQ(stableSizes.size(), 1u);
    EXPECT_GT(closeSizes.size(), 1u) << "the close fit steps as the view turns";
}

}  // namespace
}  // namespace tavo
