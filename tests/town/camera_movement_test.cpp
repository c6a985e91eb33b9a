/*
 * Plays drags, pinches, wheel turns and a selection to the town camera and checks where it ends
 * up. The camera hangs from a rig: panning and gliding move the rig over the ground, while zooming
 * moves the camera and leaves the rig alone. Pitch and far clip are set from the camera's height
 * in each frame.
 */
#include "town/camera/camera_movement.h"

#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"
#include "tests/support/player.h"

namespace tavo {
namespace {

class TouchCamera : public test::EngineTest {
protected:
    static constexpr Vector2 kMiddle{640, 360};

    TouchCamera() {
        player.Resize(1280, 720);
        rig.SetPosition({100, 0, 100});
        eye.Add<Camera>().IsMain = true;
        eye.SetLocal({0, 20, -10}, FromEuler({60, 0, 0}), Vector3(1));
        movement = rig.Add<CameraMovement>();
        movement->ScreenDepth.Mode = ScreenDepth::Conversion::HeightPlane;
    }

    test::Player player;
    SceneObject& rig = SceneObject::Create("Rig");
    SceneObject& eye = rig.AddChild("Camera");
    Ref<CameraMovement> movement;
};

TEST_F(TouchCamera, PitchAndFarClipFollowTheHeight) {
    // At 13.75 the far clip is 40 + 260 * 8.75 / 45 = 90.56, spread over heights 5 to 50. The
    // pitch is already halfway from 45 to 60 there, so it follows a shorter range of heights.
    for (const auto& [height, pitch, far] :
         {std::tuple{5.0f, 45.0f, 40.0f}, {13.75f, 52.5f, 90.56f}, {50.0f, 60.0f, 300.0f}}) {
        eye.SetLocalPosition({0, height, 0});
        Step();
        EXPECT_NEAR(eye.EulerAngles().x, pitch, 0.01f);
        EXPECT_NEAR(movement->AttachedCamera->Far, far, 0.01f);
    }
}

TEST_F(TouchCamera, TheGroundStaysUnderTheFingerUpToTheEdgeOfTheMap) {
    const Vector3 grabbed{103, 0, 102};
    player.Drag(player.PointOf(grabbed), {200, 150});
    // The ground point first touched must be drawn where the finger let go, to within half a
    // pixel.
    EXPECT_LT(glm::distance(player.PointOf(grabbed), Vector2(200, 150)), 0.5f);

    // One unit from the corner, a long drag must stop at exactly 0 and 512, with no overshoot on
    // either axis.
    rig.SetPosition({1, 0, 511});
    player.Drag(kMiddle, kMiddle + Vector2(300, -300));
    EXPECT_EQ(rig.Position(), Vector3(0, 0, 512));
}

TEST_F(TouchCamera, PinchAndWheelZoomWithinTheLimitsWithoutPanning) {
    player.Wheel(kMiddle, -2);
    // Two notches move the camera 10 units back along its line of sight, which is tilted by 60
    // degrees, so it rises 8.66 to 28.66.
    const float wheeled = 20 + 10 * std::sin(glm::radians(60.0f));
    EXPECT_NEAR(eye.Position().y, wheeled, 0.001f);
    // A zoom that would pass a limit is refused as a whole and not cut short at the limit, so the
    // height does not change at all.
    for (const float tooFar : {-9.0f, 9.0f}) {
        player.Wheel(kMiddle, tooFar);
        EXPECT_NEAR(eye.Position().y, wheeled, 0.001f);
    }
    player.Pinch(kMiddle, 1.5f);
    EXPECT_LT(eye.Position().y, wheeled - 5);
    EXPECT_EQ(rig.Position(), Vector3(100, 0, 100));
}

TEST_F(TouchCamera, WhatIsJustBelowStopsTheZoomAndPushesThePanningCameraBack) {
    // The top of this box is at 19.5, half a unit under the camera at 20.
    SceneObject::Create("Roof").Add<BoxCollider>(Vector3(50, 1, 50), Vector3(100, 19, 100));
    // A negative turn zooms out, yet even that is refused with the roof so near.
    player.Wheel(kMiddle, -1);
    EXPECT_EQ(eye.Position().y, 20);
    player.Drag(kMiddle, kMiddle + Vector2(50, 0));
    // Panning lifts the camera until it is about 0.71 above the top of the box, at 20.21.
    EXPECT_NEAR(eye.Position().y, 19.5f + std::sqrt(0.5f), 0.1f);
}

TEST_F(TouchCamera, GlidesToTheMiddleOfTheSelection) {
    // Both objects stay selected, so the target is their middle, x 120 and z 80.
    for (const float x : {110.0f, 130.0f}) {
        SceneObject& object = SceneObject::Create("Chosen");
        object.SetPosition({x, 0, 80});
        object.Add<Selectable>().Select();
    }
    movement->Dampening = 10;
    movement->MoveToSelection();
    Step();
    // A frame covers the share 1 - exp(-Dampening * time) of what is left, here 20 units along x.
    // After two more seconds almost nothing remains.
    EXPECT_NEAR(rig.Position().x, 100 + 20 * (1 - std::exp(-10 * kFrameSeconds)), 0.001f);
    StepSeconds(2);
    EXPECT_LT(glm::distance(rig.Position(), {120, 0, 80}), 0.01f);
}

}  // namespace
}  // namespace tavo
