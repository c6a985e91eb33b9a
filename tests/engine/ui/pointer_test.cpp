/*
 * Sends touches and wheel turns through the input system and checks which handlers hear of them,
 * and in what order. Witness components on nested plates add their object's name and the event to
 * one string. Touch injects an event, steps a frame so that it is dealt with, and returns and
 * clears that string. Other tests ask the hit test directly which object lies under a point.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/focus.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "tests/engine/ui/canvas_test.h"

namespace tavo::ui {
namespace {

struct GestureWitness : Component {
    explicit GestureWitness(std::string& heard) : Heard(&heard) {}
    // The space after each event lets several heard in one frame be compared as a single string,
    // order included.
    void Hear(std::string_view what) const { *Heard += Object().Name() + "." + std::string(what) + " "; }

    std::string* Heard;
};

struct PressWitness : GestureWitness, PressHandler, TapHandler {
    using GestureWitness::GestureWitness;
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnTap(const PointerEvent&) override { Hear("tap"); }
};

struct DragWitness : GestureWitness, DragHandler, WheelHandler {
    DragWitness(std::string& heard, Axis along) : GestureWitness(heard), Along(IndexOf(along)) {}
    // A refusal passes the drag on to a parent: the strip declines a movement straight up, so the
    // page gets it.
    bool AcceptsDrag(const PointerEvent& event) override { return event.Delta[Along] != 0; }
    void OnDragBegin(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent&) override { Hear("drag"); }
    void OnDragEnd(const PointerEvent&) override { Hear("end"); }
    void OnWheel(const PointerEvent&, float) override { Hear("wheel"); }

    int Along;
};

struct FocusWitness : GestureWitness, FocusHandler {
    using GestureWitness::GestureWitness;
    void OnFocusChanged(bool focused) override { Hear(focused ? "focus" : "blur"); }
};

/// A button in a strip that is dragged sideways, in a page that is dragged up and down.
class PointerTest : public test::CanvasTest {
protected:
    PointerTest() {
        page.Add<DragWitness>(heard, Axis::Vertical);
        strip.Add<DragWitness>(heard, Axis::Horizontal);
        button.Add<PressWitness>(heard);
        // It has no handler of its own, so a touch on it must find its way up to the button.
        Plate(button, "Icon", {20, 20});
    }

    /// What the handlers hear of one touch event.
    std::string Touch(TouchPhase phase, Vector2 point, int finger = 0) {
        Input::Inject(TouchEvent{finger, phase, point * kPixelsPerDp});
        Step();
        // Returns all that was heard since the last call, including what came from steps a test
        // made in between.
        return std::exchange(heard, {});
    }

    static SceneObject* At(Vector2 point) { return HitTest(point * kPixelsPerDp); }

    std::string heard;
    // Each plate is the parent of the next, so the order of these members matters. All share the
    // bottom left corner, so a touch at 10, 10 lies over all three.
    SceneObject& page = Plate(root, "Page", {300, 300}).Object();
    SceneObject& strip = Plate(page, "Strip", {300, 100}).Object();
    SceneObject& button = Plate(strip, "Button", {50, 50}).Object();
};

TEST_F(PointerTest, ATapNeedsToEndOnTheControlItBeganOn) {
    using enum TouchPhase;
    EXPECT_EQ(Touch(Down, {18, 18}), "Button.down ");
    EXPECT_TRUE(Input::Fingers()[0].StartedOverUi);
    // The finger moved from the icon, 20 dp wide, to the bare button. The topmost object differs,
    // but the control is the same, so it is still a tap.
    EXPECT_EQ(Touch(Up, {22, 18}), "Button.up Button.tap ");

    Touch(Down, {48, 10});
    // Past the button's edge at 50, the release is heard but makes no tap.
    EXPECT_EQ(Touch(Up, {52, 10}), "Button.up ");
    Touch(Down, {10, 10});
    EXPECT_EQ(Touch(Cancel, {10, 10}), "Button.up ");

    Touch(Down, {500, 10});
    EXPECT_FALSE(Input::Fingers()[0].StartedOverUi);
    EXPECT_EQ(Touch(Up, {10, 10}), "");
}

TEST_F(PointerTest, AButtonThatShrinksUnderTheFingerIsTappedByItsEdge) {
    using enum TouchPhase;
    Button& pressable = Plate(root, "Pressable", {48, 48}, {400, 100}).Object().Add<Button>();
    pressable.PressDepth = 4;
    int taps = 0;
    pressable.OnClick.Add([&taps] { ++taps; });
    Step();
    // One dp inside the top right corner, where even a slight shrinking can draw the edge away
    // from the finger.
    Touch(Down, {447, 147});
    EXPECT_LT(pressable.Object().LocalScale().x, 1.0f);
    Touch(Up, {447, 147});
    EXPECT_EQ(taps, 1);
}

TEST_F(PointerTest, ADragGoesToTheNearestTakerAndEndsThePress) {
    using enum TouchPhase;
    Touch(Down, {10, 10});
    // Four dp is still too little for a drag, so the press goes on.
    EXPECT_EQ(Touch(Move, {10, 14}), "");
    EXPECT_EQ(Touch(Move, {10, 30}), "Button.up Page.begin Page.drag ");

    // This point is above the strip, so only the page could take the drag, and the first finger
    // still holds it.
    Touch(Down, {200, 200}, 1);
    EXPECT_EQ(Touch(Up, {200, 250}, 1), "") << "the page is in another finger's hold";
    EXPECT_EQ(Touch(Up, {10, 30}), "Page.end ");

    Touch(Down, {10, 10});
    EXPECT_EQ(Touch(Move, {30, 10}), "Button.up Strip.begin Strip.drag ");
    Input::Inject(WheelEvent{1});
    // The finger stays where it was, so no drag is heard, and the wheel goes to the nearest
    // handler, the strip, not on to the page.
    EXPECT_EQ(Touch(Move, {30, 10}), "Strip.wheel ");
}

TEST_F(PointerTest, AControlMayVanishUnderTheFinger) {
    using enum TouchPhase;
    Touch(Down, {10, 10});
    button.SetActive(false);
    EXPECT_EQ(Touch(Up, {10, 10}), "Button.up ");

    button.SetActive(true);
    Touch(Down, {10, 10});
    Touch(Move, {40, 10});
    page.Destroy();
    Step();
    // The strip was being dragged when its page was destroyed; it hears no end, neither here nor
    // in the step before.
    EXPECT_EQ(Touch(Up, {60, 10}), "");
}

TEST_F(PointerTest, FocusLeavesOnATouchElsewhereAndOnHiding) {
    using enum TouchPhase;
    SceneObject& field = Plate(root, "Field", {100, 50}, {400, 0}).Object();
    field.Add<FocusWitness>(heard);
    EXPECT_EQ(Touch(Down, {410, 10}), "Field.focus ");
    EXPECT_EQ(Touch(Down, {700, 300}, 1), "Field.blur ");

    SetFocus(&field);
    field.SetActive(false);
    Step();
    // Both notes come from outside Touch, so they are read from the string itself.
    EXPECT_EQ(heard, "Field.focus Field.blur ");
    EXPECT_EQ(Focus(), nullptr);
}

TEST_F(PointerTest, MasksGroupsAndCanvasesDecideWhatIsHit) {
    SceneObject& overhang = Plate(strip, "Overhang", {50, 100}, {100, 50}).Object();
    // The overhang reaches up to 150 while the strip ends at 100, so this point is hit only as
    // long as nothing clips it.
    EXPECT_EQ(At({110, 120}), &overhang);
    strip.Add<Mask>();
    EXPECT_EQ(At({110, 120}), &page);

    SceneObject& veil = Plate(root, "Veil", {800, 400}).Object();
    veil.Add<FadeGroup>().Alpha = 0;
    // Even at an alpha of 0 the veil takes touches until BlocksTouches is turned off.
    EXPECT_EQ(At({110, 70}), &veil);
    // A canvas of its own lifts the overhang above the veil and also out of the strip's mask, for
    // this point lies beyond the strip.
    overhang.Add<Canvas>().SetSortOrder(1);
    EXPECT_EQ(At({110, 120}), &overhang);

    veil.Get<FadeGroup>()->BlocksTouches = false;
    button.Get<Image>()->TouchMargin = {10, 10};
    EXPECT_EQ(At({55, 55}), &button);
    root.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(At({110, 120}), nullptr);
}

}  // namespace
}  // namespace tavo::ui
