/*
 * Steps small scenes of cubes and cameras and checks what the render helper components do to
 * rotations, material values and camera clear modes. The fixture holds one cube model, a list of
 * two materials and a main camera; `AddCube()` puts the model and materials on an object and then
 * lets the caller add the helper under test. Because cubes share those material pointers, a second
 * cube shows whether a helper wrote to the shared material or to a copy. Rotations and swinging
 * amounts are read after a `Step()`, render queues and clear modes without one.
 */
#include <numbers>

#include "engine/animation/baked/baked_animations.h"
#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "tests/support/engine_test.h"
#include "town/render_helpers/camera_helpers.h"
#include "town/render_helpers/material_helpers.h"
#include "town/render_helpers/rotator.h"

namespace tavo {
namespace {

class RenderHelpers : public test::EngineTest {
protected:
    // The body runs after the member initialisers, so `camera` already refers to a component here.
    RenderHelpers() { camera.IsMain = true; }

    /// A cube with two materials of its own, which `Neighbour()` shares.
    SceneObject& AddCube(const SceneObject::Builder& build = {}) {
        return SceneObject::Create("Cube", [&](SceneObject& object) {
            // The renderer goes on before `build` runs, so a helper added there meets a cube that
            // already has its mesh and materials.
            object.Add<MeshRenderer>(cube.RootMesh(), materials);
            if (build) build(object);
        });
    }
    MeshRenderer& Neighbour() { return *AddCube().Get<MeshRenderer>(); }

    /// Whether two rotations turn alike, whichever angles spell them.
    static bool Alike(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

    Model cube{"cube", DataNode::Parse(R"({"shapes": [{"box": 1}]})", "cube")};
    std::vector<MaterialPtr> materials{std::make_shared<Material>(), std::make_shared<Material>()};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(RenderHelpers, APointerTurnsAboutZTowardsTheCamera) {
    struct Case {
        Vector2 Camera;  ///< x and y, from the pointer.
        float Z;
    };
    // a = atan2(own x − camera x, own y − camera y), and z = 360 − a in degrees.
    const Case cases[] = {{{0, -5}, 360}, {{5, 0}, 450}, {{0, 5}, 180}, {{-5, 0}, 270}, {{-3, -3}, 315}};
    SceneObject& pointer = AddCube([](SceneObject& object) { object.Add<LookAtCameraX>(); });
    pointer.SetEulerAngles({20, 40, 0});
    // For a pointer at the origin, a camera at (5, 0) gives atan2(-5, 0) = -90 and so z = 450; one
    // at (-3, -3) gives atan2(3, 3) = 45 and z = 315. The x and y angles, 20 and 40, must come
    // through unchanged.
    for (const Case& test : cases) {
        camera.Object().SetPosition({test.Camera, -7});
        Step();
        // Rotations are compared instead of angles because 450 and 90 degrees turn alike. The dot
        // product of unit quaternions is the cosine of half the angle between them, so about half
        // a degree passes; its sign is dropped since q and -q are the same rotation.
        EXPECT_TRUE(Alike(pointer.Rotation(), FromEuler({20, 40, test.Z})))
            << test.Camera.x << ", " << test.Camera.y << ": " << pointer.EulerAngles().z;
    }
}

TEST_F(RenderHelpers, ASignStaysUprightFacingTheCamera) {
    SceneObject& sign = AddCube([](SceneObject& object) { object.Add<LookAtCameraY>(); });
    sign.SetPosition({1, 2, 1});
    camera.Object().SetPosition({4, 30, 5});
    // The camera lies (3, 28, 4) away from the sign. Without the height that is (3, 0, 4), of
    // length 5, hence the forward (0.6, 0, 0.8).
    Step();
    EXPECT_LT(glm::distance(sign.Forward(), Vector3(0.6f, 0, 0.8f)), 1e-5f);
    EXPECT_LT(glm::distance(sign.Up(), kUp), 1e-5f);
}

TEST_F(RenderHelpers, RenderQueuesGoToSharedMaterialsOrToOwnCopies) {
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared" : "own");
        // The shared pass writes its queue into these materials, so the second pass needs fresh
        // ones to find the neighbour still at -1.
        materials = {std::make_shared<Material>(), std::make_shared<Material>()};
        const MeshRenderer& neighbour = Neighbour();
        SceneObject& object = AddCube([&](SceneObject& cube) {
            auto& setter = cube.Add<MaterialRenderQ>();
            setter.RenderQ = {kTransparentQueue + 10, MaterialRenderQ::kUntouched};
            setter.ApplyOnShared = shared;
        });
        const std::vector<MaterialPtr>& own = object.Get<MeshRenderer>()->SharedMaterials();
        const std::vector<MaterialPtr>& kept = object.Get<MaterialRenderQ>()->InstantiatedMats;

        EXPECT_EQ(own[0]->RenderQueue(), kTransparentQueue + 10);
        EXPECT_EQ(own[1]->RenderQueue(), -1);
        EXPECT_EQ(neighbour.SharedMaterials()[0]->RenderQueue(), shared ? kTransparentQueue + 10 : -1);
        EXPECT_EQ(own[0] == neighbour.SharedMaterials()[0], shared);
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[0], shared ? nullptr : own[0]);
        EXPECT_EQ(kept[1], nullptr);

        // A weak pointer doesn't keep the material alive. In the shared pass `materials` and the
        // neighbour still hold it after the object is gone.
        const std::weak_ptr<Material> first = own[0];
        object.Destroy();
        Step();
        EXPECT_EQ(first.expired(), !shared) << "an own copy dies with its object, a shared material lives on";
    }
}

TEST_F(RenderHelpers, DissolvingAndSnowSwingOnTheObjectsOwnMaterial) {
    struct Case {
        const char* Property;
        std::function<void(SceneObject&)> Add;
        float First;
        float PeakSeconds;  ///< From the first frame to the highest amount.
        float Low, High;
    };
    const Case cases[] = {
        {"_Cutoff", [](SceneObject& object) { object.Add<DissolveOverTime>(); }, 0, std::numbers::pi_v<float>, -1, 1},
        // The snow begins bare, at a trough of its sine.
        {"_SnowAmount", [](SceneObject& object) { object.Add<SnowOverTime>(); }, 0, std::numbers::pi_v<float> / 0.6f, 0,
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Property);
        const MeshRenderer& neighbour = Neighbour();
        const MeshRenderer& renderer = *AddCube(test.Add).Get<MeshRenderer>();
        // The material is fetched anew on each call, because the helper may have put a copy in its
        // place. The fallback 7 lies outside both ranges, so reading it means the property was not
        // set.
        const auto amount = [&] { return renderer.SharedMaterials()[0]->GetFloat(test.Property, 7); };
        Step();
        EXPECT_NEAR(amount(), test.First, 1e-4f);
        // The first step already shows the starting amount, so the peak comes one frame after the
        // rounded count.
        const int peakFrame = static_cast<int>(std::round(test.PeakSeconds / kFrameSeconds)) + 1;
        float low = amount();
        float high = amount();
        // Four times the way to the peak covers a whole swing: the dissolve goes 0, 1, 0, -1, 0
        // and reaches its low only after three such stretches.
        for (int frame = 2; frame <= 4 * peakFrame; ++frame) {
            Step();
            if (frame == peakFrame) EXPECT_NEAR(amount(), test.High, 1e-4f);
            low = std::min(low, amount());
            high = std::max(high, amount());
        }
        EXPECT_NEAR(low, test.Low, 1e-4f);
        EXPECT_NEAR(high, test.High, 1e-4f);
        EXPECT_EQ(neighbour.SharedMaterials()[0]->GetFloat(test.Property, 7), 7) << "the shared material is untouched";
    }
}

TEST_F(RenderHelpers, TheBoothSwitchesTheFirstCameraOnOrBelowIt) {
    SceneObject& booth = SceneObject::Create("Booth");
    auto& lightmapper = booth.Add<AutoLightmapper>();
    // With no camera on or below the booth yet, the call must simply pass, and it must not stop
    // the next call from finding one.
    lightmapper.SetCameraClear();
    Camera& below = booth.AddChild("Lens").AddChild("Camera").Add<Camera>();
    lightmapper.SetCameraClear();
    EXPECT_EQ(below.Clear, CameraClear::DepthOnly);
    lightmapper.RevertCamera();
    EXPECT_EQ(below.Clear, CameraClear::Sky);

    // A camera on the booth itself now comes before the one below it, so the search can't rely on
    // what an earlier call found.
    Camera& own = booth.Add<Camera>();
    own.Clear = CameraClear::SolidColor;
    lightmapper.SetCameraClear();
    EXPECT_EQ(own.Clear, CameraClear::DepthOnly);
    EXPECT_EQ(below.Clear, CameraClear::Sky);
    EXPECT_EQ(camera.Clear, CameraClear::Sky);
}

TEST_F(RenderHelpers, TheRotatorLoadsTheTownsfolksBakedWalk) {
    SceneObject::Create("Rotator").Add<Rotator>();
    Step(3);
    const BakedAnimation* walk = EngineState<BakedAnimations>().Find("townsfolk/walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(walk->Poses, nullptr);
}

}  // namespace
}  // namespace tavo
