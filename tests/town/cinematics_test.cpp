/*
 * Checks the tools for filming the town: a cinematic mode worked by keys, with a camera path and
 * cues along it, a timeline that replays at intervals, and a component that shifts a freshly
 * loaded scene. The shared actor is the thing flown along the path, then the thing animated by the
 * timeline, and last an outsider that the relocator must leave alone.
 */
#include "engine/input/input.h"
#include "engine/platform/environment.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "town/camera/camera_movement.h"
#include "town/cinematics/cinematic_camera.h"
#include "town/cinematics/scene_relocator.h"
#include "town/cinematics/timeline_player.h"

namespace tavo {
namespace {

class Cinematics : public test::EngineTest {
protected:
    void Press(char key) {
        // Down and up get a frame each, so the key is released again before the next press.
        for (const bool down : {true, false}) {
            Input::Inject(KeyEvent{static_cast<Key>(key), down});
            Step();
        }
    }

    SceneObject& actor = SceneObject::Create("Actor");
};

TEST_F(Cinematics, TheCameraIsTakenFlownCuedAndGivenBack) {
    SetDevelopmentBuild(true);
    const test::LogCapture log;
    SceneObject& rig = SceneObject::Create("Rig");
    auto& movement = rig.Add<CameraMovement>();
    auto& path = rig.Add<CameraPath>();
    path.Target = actor;
    // Seconds is the time to the next waypoint: the first leg takes 1 second and the second takes
    // 2, so the flight ends after 3. The first waypoint has no position given and lies at zero.
    path.Waypoints = {{.Seconds = 1}, {.Position = {4, 0, 0}, .Seconds = 2}, {.Position = {4, 0, 4}}};
    // TimePos counts waypoints, not seconds: 1.5 is halfway along the second leg, reached after 1
    // + 0.5 * 2 = 2 seconds.
    rig.Add<CinematicCamera>().CamPaths = {{.Path = path, .TimePos = 0}, {path, 1.5f, {actor}}};
    Step();
    actor.SetPosition(kUp);
    // A press of r must do nothing until c has switched the mode on.
    Press('r');
    EXPECT_EQ(actor.Position(), kUp) << "the mode is off";

    EXPECT_EQ(Rendering::Quality(), RenderQuality{});
    Press('c');
    EXPECT_FALSE(movement.IsEnabled());
    const RenderQuality cinematic{.Samples = 8, .Shadows = {.MapSide = kVeryHighShadowMapSide, .StableFit = true}};
    EXPECT_EQ(Rendering::Quality(), cinematic);
    path.Play();
    StepSeconds(1);
    EXPECT_LT(glm::distance(actor.Position(), Vector3(4, 0, 0)), 0.1f);
    // Now 1.9 seconds into the flight, just short of the second cue. The next step passes both
    // that cue and the end of the path.
    StepSeconds(0.9f);
    EXPECT_EQ(log.Count("PlayAnimation"), 0);
    StepSeconds(1.2f);
    EXPECT_EQ(log.Count("PlayAnimation 0"), 0);
    EXPECT_EQ(log.Count("PlayAnimation 1"), 1);
    EXPECT_FALSE(path.IsPlaying());
    EXPECT_EQ(actor.Position(), Vector3(4, 0, 4));

    Press('r');
    // Back to zero, the start of the path, and not to kUp, where the actor stood when the mode was
    // switched on.
    EXPECT_EQ(actor.Position(), Vector3(0));
    Press('c');
    EXPECT_TRUE(movement.IsEnabled());
    EXPECT_EQ(Rendering::Quality(), cinematic) << "the quality stays raised";
}

TEST_F(Cinematics, ATimelineShowsAStillAndThenReplaysAtIntervals) {
    // The fields are filled in while the object is being built, so they are set before its first
    // frame.
    SceneObject::Create("Timeline", [&](SceneObject& object) {
        object.Add<TimelineDirector>().Tracks = {{actor, {{.Time = 0}, {.Time = 4, .Position = {4, 0, 0}}}}};
        auto& player = object.Add<TimelinePlayer>();
        player.DelayBetweenPlays = 10;
        player.TimeOnAwake = 0;
        player.GOToDisable = {actor};
    });
    StepSeconds(9);
    EXPECT_FALSE(actor.IsActive());
    // Until the first play the actor is hidden and held at a still about 0.1 seconds into the
    // timeline, though TimeOnAwake is 0.
    EXPECT_NEAR(actor.Position().x, 0.1f, 3 * kFrameSeconds);
    // Plays start at 10 and 20 seconds, so the delay runs from start to start. The checks at 12
    // and 22 fall 2 seconds into the 4 second track, at x 2; those at 19 and 29 find the actor
    // resting at its end.
    for (int play = 0; play < 2; ++play) {
        StepSeconds(3);
        EXPECT_TRUE(actor.IsActive());
        EXPECT_NEAR(actor.Position().x, 2, 0.1f);
        StepSeconds(7);
        EXPECT_FLOAT_EQ(actor.Position().x, 4);
    }
}

TEST_F(Cinematics, ARelocatorShiftsItsWholeSceneOnceAFrameAfterItWakes) {
    Scenes& scenes = EngineState<Scenes>();
    const Scene& other = scenes.LoadNow("other", [](Scene& scene) { scene.AddObject("Stranger"); });
    const Scene& scene = scenes.LoadNow("stage", [](Scene& scene) {
        SceneObject& stage = scene.AddObject("Stage");
        stage.SetPosition({1, 2, 3});
        stage.AddChild("Prop").SetLocalPosition(kUp);
        stage.Add<SceneRelocator>().RelocationAdjuastement = {100, 0, -50};
        scene.AddObject("Well");
    });
    // The first frame leaves the scene as it was loaded; the shift comes with the second.
    Step();
    EXPECT_EQ(scene.Find("Stage")->Position(), Vector3(1, 2, 3));
    // More frames follow the shift to show that it is not applied again.
    for (int frames = 0; frames < 3; ++frames) {
        Step();
        EXPECT_EQ(scene.Find("Stage")->Position(), Vector3(101, 2, -47));
        // The prop moves with its parent alone. Shifted for itself as well, it would stand at x
        // 201.
        EXPECT_EQ(scene.Find("Stage/Prop")->Position(), Vector3(101, 3, -47));
        EXPECT_EQ(scene.Find("Well")->Position(), Vector3(100, 0, -50));
        EXPECT_EQ(other.Find("Stranger")->Position(), Vector3(0));
        EXPECT_EQ(actor.Position(), Vector3(0)) << "it stands in another scene";
    }
}

}  // namespace
}  // namespace tavo
