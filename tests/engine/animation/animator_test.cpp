/*
 * Plays a small animation set on a hero with two arms and checks the poses that come out and the
 * clip events that fire. The fixture builds the bones, adds the Animator with the set and appends
 * each event's name to `fired`, so a test steps frames and then compares positions or that list.
 * The last test checks that a faulty set is refused with its file and field.
 */
#include "engine/animation/animator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

std::shared_ptr<const AnimationSet> ParseSet(std::string_view json) {
    return AnimationSet::Read(DataNode::Parse(json, "set.json"));
}

class AnimatorTest : public test::EngineTest {
protected:
    using Names = std::vector<std::string>;

    AnimatorTest() {
        animator.OnEvent.Add([this](const AnimationEvent& event) { fired.push_back(event.Name); });
    }

    SceneObject& hero = SceneObject::Create("Hero");
    SceneObject& right = hero.AddChild("Chest").AddChild("ArmR", [](SceneObject& arm) { arm.SetLocalPosition(kUp); });
    SceneObject& left = hero.AddChild("ArmL");
    // ArmR's move is added to its rest place, (0, 1, 0) + (2, 0, 0) = (2, 1, 0); the ~ in
    // ReachLeft plays the clip mirrored.
    Animator& animator = hero.Add<Animator>(ParseSet(R"({
        "start": "Idle",
        "poses": {"reach": {"ArmR": {"move": [2, 0, 0], "turn": [0, 40, 0]}}},
        "clips": {
            "idle": {"loop": 1, "keys": [{"at": 0}]},
            "run": {"loop": 0.5, "keys": [{"at": 0}], "events": {"Step": 0.25}},
            "reach": {"keys": [{"at": 0, "pose": "reach"}]},
            "swing": {"keys": [{"at": 0}, {"at": 1, "ease": "Linear", "pose": "reach"}],
                      "events": {"End": 1, "Begin": 0, "Hit": 0.5}}
        },
        "states": {"Idle": "idle", "Run": "run", "Reach": "reach", "ReachLeft": "~reach",
                   "Swing": {"clip": "swing", "next": "Idle"}}
    })"));
    Names fired;
};

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheRestPoseOverItsSeconds) {
    animator.CrossFade("Reach", 1);
    engine.Step(0.25f);
    // A quarter of the fade gives a quarter of the move: 2 * 0.25 = 0.5.
    EXPECT_NEAR(glm::distance(right.LocalPosition(), Vector3(0.5f, 1, 0)), 0, 1e-4f);
    StepSeconds(1);
    EXPECT_EQ(right.LocalPosition(), Vector3(2, 1, 0));
}

TEST_F(AnimatorTest, AMirroredClipMovesTheOtherSideTheOtherWay) {
    animator.Play("ReachLeft");
    Step();
    EXPECT_EQ(right.LocalPosition(), kUp);
    EXPECT_EQ(left.LocalPosition(), Vector3(-2, 0, 0));
    EXPECT_NEAR(std::remainder(Yaw(left.Forward()), 360.0f), -40, 1e-3f);
}

TEST_F(AnimatorTest, TheTargetFiresFromItsFirstFrameAndIsNotRestarted) {
    animator.CrossFade("Swing", 0.3f);
    Step();
    EXPECT_EQ(fired, Names{"Begin"});
    // With 60 frames a second, 36 frames reach 0.6 seconds, past Hit at 0.5; a restart on each
    // call would hold the clip near 0 and repeat Begin.
    for (int frame = 0; frame < 35; ++frame) {
        animator.CrossFade("Swing", 0.3f);
        Step();
    }
    EXPECT_EQ(fired, (Names{"Begin", "Hit"}));
    StepSeconds(0.5f);
    EXPECT_EQ(fired, (Names{"Begin", "Hit", "End"}));
    EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, AStateThatIsBeingLeftFiresNothing) {
    animator.CrossFade("Swing", 0);
    StepSeconds(0.4f);
    animator.CrossFade("Idle", 1);
    // Hit would fall due 0.1 seconds into this fade.
    StepSeconds(1);
    EXPECT_EQ(fired, Names{"Begin"});
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventUntilAListenerSwitches) {
    // One frame now covers 100 / 60 = 1.67 seconds, more than the whole clip, and the events still
    // come in order of time, not of the JSON.
    animator.Speed = 100;
    animator.Play("Swing");
    Step();
    EXPECT_EQ(fired, (Names{"Begin", "Hit", "End"}));

    fired.clear();
    // Leaving Swing from inside the event must drop End, though the same frame reaches it.
    animator.Listen("Hit", &animator, [](Animator& self, const AnimationEvent&) { self.CrossFade("Reach", 0.1f); });
    animator.Play("Swing");
    Step(2);
    EXPECT_EQ(fired, (Names{"Begin", "Hit"}));
}

TEST_F(AnimatorTest, ALoopFiresOnceARoundAndSpeedZeroFreezesIt) {
    animator.Play("Run");
    StepSeconds(2);
    animator.Speed = 0;
    StepSeconds(2);
    EXPECT_EQ(fired, Names(4, "Step"));
}

TEST_F(AnimatorTest, ABadSetIsReportedWithItsField) {
    // In turn: an unknown clip, key times that do not rise, an event after the clip's last key,
    // and a pose that is no object.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"Idle": "missing"}})", "states.Idle"},
        {R"({"clips": {"a": {"keys": [{"at": 0}, {"at": 0}]}}, "states": {"A": "a"}})", "keys[1].at"},
        {R"({"clips": {"a": {"keys": [{"at": 0}], "events": {"Hit": 2}}}, "states": {"A": "a"}})", "events.Hit"},
        {R"({"poses": {"p": "p"}, "clips": {"a": {"base": "p", "keys": []}}, "states": {"A": "a"}})", "poses.p"},
    };
    for (const auto& [json, field] : cases) {
        EXPECT_THAT([json] { ParseSet(json); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                    testing::HasSubstr("set.json"), testing::HasSubstr(field))));
    }
}

}  // namespace
}  // namespace tavo
