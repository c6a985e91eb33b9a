/*
 * Renders and plans small scenes of unit cubes to check projection, batching, lighting, capture
 * and memory use. The fixture supplies the cube model, the camera and the sun, and the tests add
 * cubes and change settings. PlanFrame gives the counts without a picture, while Screenshot and
 * CaptureSprite give pixels to compare.
 */
#include "engine/render/rendering.h"

#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "engine/platform/screen.h"
#include "engine/render/capture.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "tests/support/engine_test.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace tavo {
namespace {

/// A camera that looks straight down on the origin, and a low sun from −x.
class RenderingTest : public test::EngineTest {
protected:
    RenderingTest() {
        Screen::SetWindowSize({160, 120});
        // Looking down like this, +x is right and +z is up on the screen.
        camera.Object().SetLocal(kUp * 10.0f, FromEuler({90, 0, 0}), Vector3(1));
        camera.Clear = CameraClear::SolidColor;
        sun.Object().SetEulerAngles({30, 90, 0});
    }

    MeshRenderer& AddCube(Vector3 position) {
        return *cube.Template().Instantiate(position, kNoRotation).Get<MeshRenderer>();
    }

    Pixel PixelAt(const Picture& picture, Vector3 world) const {
        const Vector2Int point(camera.WorldToScreenPoint(world));
        return picture.At(point.x, point.y);
    }

    Model cube{"cube", DataNode::Parse(R"({"shapes": [{"box": 1}]})", "cube")};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Light& sun = SceneObject::Create("Sun").Add<Light>();
};

TEST_F(RenderingTest, ScreenPointsAndRaysAgreeInsideAViewport) {
    camera.Viewport = {{0.5f, 0}, {1, 1}};
    const Vector3 world(1, 0, 2);
    // The viewport is the right half of 160x120, so its centre is at x = 80 + 40 and y = 60. The
    // third value is the distance from the camera.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(Vector3(0)), Vector3(120, 60, 10)), 0.01f);
    // A size of 0 means perspective, any other an orthographic view.
    for (const float orthographicSize : {0.0f, 5.0f}) {
        camera.OrthographicSize = orthographicSize;
        const Vector3 point = camera.WorldToScreenPoint(world);
        EXPECT_GT(point.x, 120);
        EXPECT_GT(point.y, 60);
        const Ray ray = camera.ScreenPointToRay(point);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, world)), world), 0.01f);
    }
}

TEST_F(RenderingTest, WhatIsSeenIsOneCallWhateverItsPaint) {
    AddCube({0, 0, 0});
    AddCube({2, 0, 0}).OwnMaterials()[0]->SetColor("_Base_color", kBlack);
    MeshRenderer& wanderer = AddCube({500, 0, 0});
    AddCube({0, 0, 2}).Object().SetLayer(3);
    camera.Layers = ~MaskOf(3);
    // Two cubes of 12 triangles are seen: the wanderer is out of view and the fourth cube is on a
    // hidden layer. A different colour does not split the call, but blending does further down.
    EXPECT_EQ(Rendering::PlanFrame().DrawCalls, 1);
    EXPECT_EQ(Rendering::PlanFrame().Triangles, 24);

    wanderer.Object().SetPosition({-2, 0, 0});
    EXPECT_EQ(Rendering::PlanFrame().Triangles, 36);
    wanderer.OwnMaterials()[0]->SetBlending(Blending::Alpha);
    EXPECT_EQ(Rendering::PlanFrame().DrawCalls, 2);
    wanderer.Object().Destroy();
    Step();
    sun.ShadowStrength = 1;
    // The two cubes left are drawn once for the camera and once for the shadow map: 2 * 24.
    EXPECT_EQ(Rendering::PlanFrame().Triangles, 48);
}

TEST_F(RenderingTest, SunShadowsAndTorchesReachThePicture) {
    // The box rests on its base, so the top of this slab is at y = 0, the ground on which the
    // pixels are taken.
    AddCube({0, -1, 0}).Object().SetLocalScale({20, 1, 20});
    AddCube({0, 0, 0}).SetTint(Color::Hex(0xFF0000));
    sun.ShadowStrength = 1;
    Light& torch = SceneObject::Create("Torch").Add<Light>();
    torch.Object().SetPosition({0, 0.5f, 4});
    torch.Kind = LightKind::Point;
    torch.Range = 2;

    const RenderQuality finest{.Samples = 8, .Shadows = {.MapSide = kVeryHighShadowMapSide, .StableFit = true}};
    // The same differences must show at any quality, and at half the buffer scale the picture
    // still has the full width.
    for (const auto& [scale, quality] : {std::pair{1.0f, RenderQuality{}}, {0.5f, RenderQuality{}}, {1.0f, finest}}) {
        SCOPED_TRACE(quality.Samples);
        Rendering::SetBufferScale(Vector2(scale));
        Rendering::SetQuality(quality);
        const Picture picture = Rendering::Screenshot();
        ASSERT_EQ(picture.Width(), 160);
        const Pixel sunlit = PixelAt(picture, {-1.5f, 0, 0});
        // With the sun 30° high, the cube's shadow reaches 1 / tan 30° = 1.73 beyond its edge at x
        // = 0.5, so x = 1.5 lies in it.
        EXPECT_LT(PixelAt(picture, {1.5f, 0, 0}).R, sunlit.R - 30);
        // The torch has a range of 2 and does not reach the sunlit point it is compared with.
        EXPECT_GT(PixelAt(picture, {0, 0, 4}).R, sunlit.R + 5);
        EXPECT_LT(PixelAt(picture, kUp).G, 30);
    }
}

TEST_F(RenderingTest, ACaptureFillsAClearPictureAndOutlivesItsModel) {
    const SpritePtr sprite =
        CaptureSprite(cube.Template(), {.Size = {32, 32}, .Yaw = 180, .Pitch = 0, .Margin = 0.125f});
    // A frame passes before the pixels are read, so they must not depend on anything that lasts
    // only for the capture.
    Step();
    const Picture& picture = sprite->Source->Pixels();
    // The margin keeps column 2 and row 29 clear, while (5, 5) and (26, 26) fall on the cube.
    EXPECT_EQ(picture.At(2, 16).A, 0);
    EXPECT_EQ(picture.At(5, 5).A, 255);
    EXPECT_EQ(picture.At(26, 26).A, 255);
    EXPECT_EQ(picture.At(16, 29).A, 0);
}

#if __has_feature(address_sanitizer)
// Per thread, so that work on other threads is not counted. The hooks cannot capture anything,
// hence a global.
thread_local int allocationsOfThisThread = 0;

TEST_F(RenderingTest, PlanningAnIdleFrameAllocatesNothing) {
    sun.ShadowStrength = 1;
    for (int i = 0; i < 20; ++i) AddCube(kRight * static_cast<float>(i));
    // The first plan may allocate its buffers. The hooks come after it, so only the second plan is
    // counted.
    Rendering::PlanFrame();
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) { ++allocationsOfThisThread; }, [](const volatile void*) {}));
    Rendering::PlanFrame();
    EXPECT_EQ(allocationsOfThisThread, 0);
}
#endif

}  // namespace
}  // namespace tavo
