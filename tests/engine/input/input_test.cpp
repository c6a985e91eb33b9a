/*
 * Feeds touches, wheel turns, keys and text into Input and checks what comes out frame by frame.
 * Touch() injects one event and steps one frame, so each lands in a frame of its own, while some
 * tests inject several at once. SideBar takes what falls over the left 100 pixels; the rest
 * belongs to the world, where WorldTouches adds a camera and houses with a TapSelector to pick
 * them. FingerFilter and ScreenDepth are checked on the fingers and points this gives.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/finger_filter.h"
#include "engine/input/screen_depth.h"
#include "engine/input/tap_selector.h"
#include "engine/physics/collider.h"
#include "engine/platform/environment.h"
#include "engine/render/components/camera.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

/// An interface that covers the leftmost 100 pixels, with a text input.
struct SideBar : Referable, PointerReceiver, TextReceiver {
    bool Covers(Vector2 point) override { return point.x < 100; }
    void OnFinger(const Finger&) override {}
    void OnWheel(Vector2, float notches) override { Notches += notches; }
    void OnText(std::string_view text) override { Typed += text; }
    void OnKey(Key) override {}

    float Notches = 0;
    std::string Typed;
};

class Touches : public test::EngineTest {
protected:
    Touches() {
        Input::SetPointerReceiver(bar);
        Input::Tapped().Add([this](const Finger&) { ++taps; });
    }

    void Touch(TouchPhase phase, Vector2 point, int finger = 0) {
        Input::Inject(TouchEvent{finger, phase, point});
        Step();
    }
    void Tap(Vector2 point) {
        Touch(Down, point);
        Touch(Up, point);
    }

    SideBar bar;
    int taps = 0;
};

TEST_F(Touches, ClicksWithinOneFrameAreEachSeenGoingDownAndUp) {
    for (const TouchPhase phase : {Down, Up, Down, Up}) Input::Inject(TouchEvent{0, phase, {300, 300}});
    std::vector<bool> wentDown;
    // The four events are spread over four frames, one each, and the fifth frame is idle;
    // otherwise the second click would be lost in the first.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        wentDown.push_back(Input::PointerWentDown());
    }
    EXPECT_THAT(wentDown, ElementsAre(true, false, true, false, false));
    EXPECT_EQ(taps, 2);
}

TEST_F(Touches, ADragAHoldAPinchAndACancelledTouchAreNoTaps) {
    const Vector2 start{300, 300};
    Touch(Down, start);
    // Released where it began, yet no tap: the 100 pixels moved on the way count, not the final
    // distance.
    Touch(Move, {400, 300});
    Touch(Up, start);

    Touch(Down, start);
    StepSeconds(1);
    Touch(Up, start);

    // A second finger spoils the first one's tap, and its own, even though neither moves.
    Touch(Down, start);
    Touch(Down, {500, 300}, 1);
    Touch(Up, {500, 300}, 1);
    Touch(Up, start);

    Touch(Down, start);
    Touch(Cancel, start);
    EXPECT_EQ(taps, 0);

    Touch(Down, start);
    // A shift of 3 on both axes, about 4.2 pixels, is still a tap.
    Touch(Up, start + 3.0f);
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, PanAndPinchLeaveOutAFingerThatStartedOverTheInterface) {
    Touch(Down, {50, 300}, 0);
    // Where a finger went down decides: it stays the interface's even out here over the world.
    Touch(Move, {900, 600}, 0);
    Touch(Down, {300, 300}, 1);
    Touch(Down, {500, 300}, 2);
    Touch(Move, {600, 300}, 2);

    const std::vector<Finger> fingers = FingerFilter().Fingers();
    // Fingers 1 and 2 remain: the centre goes from (300 + 500) / 2 to (300 + 600) / 2, and their
    // gap from 200 to 300, a scale of 1.5.
    EXPECT_EQ(LastPanCentre(fingers), Vector2(400, 300));
    EXPECT_EQ(PanCentre(fingers), Vector2(450, 300));
    EXPECT_FLOAT_EQ(PinchScale(fingers), 1.5f);
}

TEST_F(Touches, AFilterCanAskForACountASelectionOrAddedFingers) {
    Touch(Down, {300, 300});
    EXPECT_EQ(FingerFilter().Fingers().size(), 1u);

    FingerFilter pair;
    pair.RequiredCount = 2;
    EXPECT_TRUE(pair.Fingers().empty());

    auto& selectable = SceneObject::Create("Rig").Add<Selectable>();
    FingerFilter owned;
    owned.BelongTo(selectable.Object());
    EXPECT_TRUE(owned.Fingers().empty());
    selectable.Select();
    EXPECT_EQ(owned.Fingers().size(), 1u);

    FingerFilter manual;
    manual.From = FingerFilter::Source::ManuallyAdded;
    manual.AddFinger(Input::Fingers().front());
    // A lifted finger is still listed in the frame it goes up.
    Touch(Up, {300, 300});
    EXPECT_EQ(manual.Fingers().size(), 1u);
    Touch(Down, {300, 300});
    EXPECT_TRUE(manual.Fingers().empty()) << "the next touch has the same id, but was not added";
}

TEST_F(Touches, TheWheelGoesToTheInterfaceOrToTheWorld) {
    for (const auto& [x, forWorld] : {std::pair{50.0f, 0.0f}, {300.0f, 2.0f}}) {
        Input::Inject(HoverEvent{{x, 300}});
        Input::Inject(WheelEvent{2});
        Step();
        EXPECT_EQ(Input::WheelOverWorld(), forWorld);
        // The second turn goes to the world, so the bar stays at the 2 notches of the first.
        EXPECT_EQ(bar.Notches, 2);
    }
}

TEST_F(Touches, KeysReachOnlyADevelopmentBuildThatIsNotTakingText) {
    const auto isSeen = [this](char key) {
        Input::Inject(KeyEvent{Key{key}});
        Input::Inject(TextEvent{{key}});
        Step();
        return Input::KeyWentDown(Key{key});
    };
    EXPECT_FALSE(isSeen('a'));
    SetDevelopmentBuild(true);
    EXPECT_TRUE(isSeen('b'));
    Input::SetTextFocus(bar);
    EXPECT_FALSE(isSeen('c'));
    // The b was typed before the bar had the focus, so it is not here.
    EXPECT_EQ(bar.Typed, "c");
}

class WorldTouches : public Touches {
protected:
    WorldTouches() {
        camera.IsMain = true;
        camera.Object().SetPosition({0, 10, -10});
        // From 10 up and 10 back, 45 degrees down looks straight at the origin.
        camera.Object().SetRotation(glm::angleAxis(glm::radians(45.0f), Vector3(1, 0, 0)));
        camera.Object().Add<TapSelector>();
    }

    Selectable& AddHouse(const std::string& name, Vector3 position) {
        SceneObject& house = SceneObject::Create(name);
        house.SetPosition(position);
        // The collider sits on a child, so a tap has to find the Selectable on its parent.
        house.AddChild("Walls").Add<BoxCollider>();
        auto& selectable = house.Add<Selectable>();
        selectable.Selected.Add([this, name] { reports.push_back("+" + name); });
        selectable.Deselected.Add([this, name] { reports.push_back("-" + name); });
        return selectable;
    }
    // Runs while `reports` still exists, as the deselection listeners write to it.
    ~WorldTouches() override { Selectable::DeselectAll(); }

    Vector2 OnScreen(Vector3 world) const { return camera.WorldToScreenPoint(world); }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    std::vector<std::string> reports;
};

TEST_F(WorldTouches, ATapSelectsOneThingAndOnlyTheWorldDeselects) {
    AddHouse("mill", {-3, 0, 0});
    AddHouse("inn", {3, 0, 0});
    Tap(OnScreen({-3, 0, 0}));
    Tap(OnScreen({3, 0, 0}));
    // A second tap on the inn reports nothing, and neither does the next one, over the bar.
    Tap(OnScreen({3, 0, 0}));
    Tap({50, 300});
    EXPECT_THAT(reports, ElementsAre("+mill", "-mill", "+inn"));

    Tap(OnScreen({0, 0, 0}));
    EXPECT_EQ(reports.back(), "-inn");
}

TEST_F(WorldTouches, RemovingASelectedObjectReportsItsDeselectionOnce) {
    Selectable& mill = AddHouse("mill", {0, 0, 0});
    mill.Select();
    mill.Object().Destroy();
    Step();
    EXPECT_THAT(reports, ElementsAre("+mill", "-mill"));
    EXPECT_TRUE(Selectable::AllSelected().empty());
}

TEST_F(WorldTouches, AScreenPointConvertsBackToTheWorldPointItShows) {
    using enum ScreenDepth::Conversion;
    const Vector3 world{2, 1, 4};
    // A screen point lacks one coordinate, so each conversion is given one: height 1, depth 4 or
    // the distance from the camera.
    for (const ScreenDepth depth : {ScreenDepth{HeightPlane, world.y}, ScreenDepth{DepthPlane, world.z},
                                    ScreenDepth{FixedDistance, camera.WorldToScreenPoint(world).z}}) {
        EXPECT_LT(glm::distance(depth.Convert(OnScreen(world), camera), world), 0.01f);
    }
    // Far above the horizon the ray's line meets height 0 behind the camera, at a negative z.
    const Vector3 aboveHorizon = ScreenDepth{HeightPlane, 0}.Convert({640, 3000}, camera);
    EXPECT_GT(aboveHorizon.z, 0) << "the sky must not convert to the ground behind the camera";
}

}  // namespace
}  // namespace tavo
