/*
 * Checks what the canvas draws and what the layout audit says about it. The first tests draw
 * plates and text and look at the number of batches or at single pixels of a screenshot. The rest
 * build small screens with known faults and compare the audit's messages in full or in part, in
 * the order it gives them. Positions are in dp from the bottom left, and later siblings lie over
 * earlier ones, which decides who gets a touch.
 */
#include "engine/render/rendering.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/canvas_test.h"
#include "tests/support/layout_audit.h"

namespace tavo::ui {
namespace {

using DrawingTest = test::CanvasTest;

TEST_F(DrawingTest, SpritesPlatesAndTextShareOneDrawCall) {
    for (const char* sprite : {"skin/panel", "icons/coins"}) Plate(root, "Art", {90, 90}).SetSprite(sprite);
    Plate(root, "Plain", {10, 10});
    Caption(root, "<b>12</b> <sprite=\"diamonds\" index=0>", {100, 20}).OutlineColor = kBlack;
    OverlayList list;
    EngineState<Stage>().Draw(list);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawingTest, FillsMasksAndFadesReachTheScreen) {
    // The black ground makes each place that nothing else covers read as 0.
    Plate(root, "Ground", {800, 400}).SetColor(kBlack);
    // Filled to 30 of its 100 dp, so the sample at x = 28 is white and the one at 32 is not.
    Plate(root, "Bar", {100, 20}).FillAmount = 0.3f;
    Image& dial = Plate(root, "Dial", {100, 100}, {200, 0});
    // A clockwise quarter starts at the top, so of the dial centred on 250, 50 only the upper
    // right part shows: 280, 60 is lit, while 280, 40 and 240, 80 are dark.
    dial.Fill = FillFrom::Clockwise;
    dial.FillAmount = 0.25f;
    SceneObject& window = Box(root, "Window", {50, 50}, {400, 0});
    window.Add<Mask>();
    window.Add<FadeGroup>().Alpha = 0.5f;
    // Twice as large as its window, so the mask has something to cut: 440 lies inside at half
    // brightness, 460 outside.
    Plate(window, "Large", {100, 100});

    const Picture screen = Rendering::Screenshot();
    const struct {
        Vector2Int Point;
        int Brightness;
    } samples[] = {{{28, 10}, 255}, {{32, 10}, 0},    {{280, 60}, 255}, {{280, 40}, 0},
                   {{240, 80}, 0},  {{440, 40}, 128}, {{460, 40}, 0}};
    for (const auto& [point, brightness] : samples) {
        const Vector2Int pixel = Vector2(point) * kPixelsPerDp;
        EXPECT_NEAR(screen.At(pixel.x, pixel.y).R, brightness, 2) << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, TheAuditNamesEachFault) {
    struct Tappable : Component, TapHandler {
        void OnTap(const PointerEvent&) override {}
    };
    Caption(root, "Sound", {100, 20});
    Plate(root, "Large", {48, 48}, {0, 100}).Object().Add<Tappable>();
    // The clean screen comes first, so that the messages below can stem only from what is added
    // after it.
    EXPECT_THAT(test::AuditLayout(), testing::IsEmpty());

    Caption(root, "On top", {100, 20});
    Caption(root, "Too many words", {50, 20}, {200, 100});
    Caption(root, "<oops>", {100, 20}, {300, 0});
    Caption(root, "Tiny", {100, 20}, {400, 0}).SetSize(10);
    // It starts 10 dp from the right edge of an 800 dp canvas, so its text runs off.
    Caption(root, "Leaving", {100, 20}, {790, 0});
    SceneObject& window = Box(root, "Window", {20, 20}, {500, 0});
    window.Add<Mask>();
    Caption(window, "Behind bars", {100, 20});
    Plate(root, "Small", {48, 30}, {0, 200}).Object().Add<Tappable>();
    using testing::HasSubstr;
    EXPECT_THAT(test::AuditLayout(),
                testing::ElementsAre(HasSubstr("overlap"), HasSubstr("overflow"), HasSubstr("raw tag"),
                                     HasSubstr("10.0 sp"), HasSubstr("off the screen"), HasSubstr("clipped"),
                                     "Canvas/Small: touch target of 48 x 30 dp"));
}

TEST_F(DrawingTest, TheAuditFollowsTouchesToTheControlsTheyReach) {
    struct Tappable : Component, TapHandler {
        void OnTap(const PointerEvent&) override {}
    };
    const auto control = [](Image& image, float margin = 0) -> Image& {
        image.Object().Add<Tappable>();
        image.TouchMargin = Vector2(margin);
        return image;
    };
    // A card drawn after a small stepper takes what it covers of the stepper's widened touch area.
    Image& stepper = control(Plate(root, "Stepper", {30, 30}, {100, 300}), 9);
    // The stepper's 30 dp and two margins of 9 make a target of 48, from x = 91 to 139. The card
    // begins at 134 and leaves 43 of it.
    Plate(root, "Card", {60, 60}, {134, 285});
    // A widened touch area drawn later takes a tap at the middle of a full-sized neighbour.
    control(Plate(root, "Big", {48, 48}, {300, 300}));
    // With its margin it reaches from x = 320 to 410, which takes in the neighbour's middle at
    // 324.
    control(Plate(root, "Greedy", {30, 30}, {350, 300}), 30);
    // Another panel drawn over part of a control leaves it too little of its own, and over its middle it must hide
    // all of it; a backdrop as large as the screen keeps a full target beside it.
    control(Plate(Box(root, "Row", {100, 100}, {480, 280}), "Under", {48, 48}, {20, 20}));
    // It covers x from 530 on, and so leaves 30 of the 48 dp that begin at 500, though the two
    // have different parents.
    Plate(Box(root, "Panel"), "Sheet", {100, 100}, {530, 250});
    control(Plate(root, "Peeking", {48, 48}, {640, 300}));
    // Covers x up to 676, past the middle at 664, but leaves a strip of 12 dp on the right that
    // still answers.
    Plate(root, "Lid", {40, 60}, {636, 294});
    control(Plate(root, "Hidden", {48, 48}, {700, 300}));
    // Reaches 6 dp beyond the control on each side, so no touch gets through and nothing is
    // reported.
    Plate(root, "Cloak", {60, 60}, {694, 294});

    using testing::ElementsAre;
    EXPECT_THAT(
        test::AuditLayout(),
        ElementsAre("Canvas/Stepper: touch reaches it over only 43 x 48 dp",
                    "Canvas/Big: a tap at its middle lands on Canvas/Greedy",
                    "Canvas/Row/Under: touch reaches it over only 30 x 48 dp, the rest under Canvas/Panel/Sheet",
                    "Canvas/Peeking: Canvas/Lid lies over its middle, yet 12 of the touches around it land on it"));
    // Moves the touch area to 86 to 134, where it ends just as the card begins.
    stepper.TouchShift = {-5, 0};
    EXPECT_THAT(
        test::AuditLayout(),
        ElementsAre("Canvas/Big: a tap at its middle lands on Canvas/Greedy",
                    "Canvas/Row/Under: touch reaches it over only 30 x 48 dp, the rest under Canvas/Panel/Sheet",
                    "Canvas/Peeking: Canvas/Lid lies over its middle, yet 12 of the touches around it land on it"));
}

TEST_F(DrawingTest, TheAuditLetsAListCoverTheMiddleOfTheBackdropThatClosesIt) {
    struct Tappable : Component, TapHandler {
        void OnTap(const PointerEvent&) override {}
    };
    Plate(root, "Backdrop", {800, 400}).Object().Add<Tappable>();
    // It lies over the middle at 400, 200 just as the lid did over its control, but the backdrop
    // around it keeps plenty of room to tap.
    Plate(root, "List", {60, 60}, {370, 170});
    EXPECT_THAT(test::AuditLayout(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavo::ui
