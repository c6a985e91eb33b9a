/*
 * Sets window sizes and orientations and checks the viewport that results. A window of the wrong
 * orientation is turned if a window turner agrees to it, and letterboxed otherwise. Screen is used
 * through static calls, so the order of the calls within a test matters.
 */
#include "engine/platform/screen.h"

#include <vector>

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using ScreenShape = test::EngineTest;

TEST_F(ScreenShape, FollowsTheWindowUnlessHeldInLandscape) {
    int resizes = 0;
    Screen::Resized().Add([&resizes] { ++resizes; });
    Screen::SetWindowSize({720, 1280});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Landscape in a width of 720 is 720 * 9 / 16 = 405 high. The rest, 1280 - 405 = 875, is split
    // in two and rounded down to 437.
    EXPECT_EQ(Screen::Viewport(), Rect::At({0, 437}, {720, 405}));

    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetWindowSize({720, 1280});
    EXPECT_EQ(Screen::Size(), Vector2(720, 1280));
    // Portrait, landscape and back again make three changes. Setting the size that the window
    // already has adds none.
    EXPECT_EQ(resizes, 3);
}

TEST_F(ScreenShape, HasTheShapeOfAPhoneOrATablet) {
    struct Case {
        glm::ivec2 Window;
        Rect Shown;
    };
    // Landscape stays between 4:3 and 20:9, portrait between 9:16 and 9:20, and a square counts as
    // portrait. So 1280x1024 shows 1280 / 4 * 3 = 960 rows with 32 left below, and 3200x1080 shows
    // 1080 * 20 / 9 = 2400 columns with 400 left at the side.
    for (const auto& [window, shown] : {
             Case{{1024, 768}, Rect::At({0, 0}, {1024, 768})},
             Case{{1280, 1024}, Rect::At({0, 32}, {1280, 960})},
             Case{{720, 1280}, Rect::At({0, 0}, {720, 1280})},
             Case{{768, 1024}, Rect::At({96, 0}, {576, 1024})},
             Case{{1000, 1000}, Rect::At({218, 0}, {563, 1000})},
             Case{{2400, 1080}, Rect::At({0, 0}, {2400, 1080})},
             Case{{3200, 1080}, Rect::At({400, 0}, {2400, 1080})},
             Case{{1080, 2520}, Rect::At({0, 60}, {1080, 2400})},
         }) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::Viewport(), shown) << window.x << "x" << window.y;
        // The shorter side of what is shown makes 400 dp, not that of the window: 1280x1024 counts
        // as 960 / 400 = 2.4.
        EXPECT_EQ(Screen::PixelsPerDp(), shown.Width() < shown.Height() ? shown.Width() / 400 : shown.Height() / 400);
    }
}

/// As a scene that holds the screen in landscape asks, and as it lets go.
void HoldInLandscape(bool held) {
    // With both upright orientations barred, automatic rotation has only landscape left.
    Screen::AllowAutoRotation(ScreenOrientation::Portrait, !held);
    Screen::AllowAutoRotation(ScreenOrientation::PortraitUpsideDown, !held);
}

TEST_F(ScreenShape, TurnsAWindowThatCanTurnAndTurnsItBackOnceItMay) {
    // The turner calls SetWindowSize before it returns, so Screen has to cope with a new size
    // arriving in the middle of its own request.
    Screen::SetWindowTurner([](glm::ivec2 pixels) {
        Screen::SetWindowSize(pixels);
        return true;
    });
    Screen::SetWindowSize({720, 1280});
    HoldInLandscape(true);
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(1280, 720));
    EXPECT_EQ(Screen::Viewport(), Rect::At({0, 0}, {1280, 720}));

    // Sized upright by hand meanwhile, it turns again, and goes back to that size.
    Screen::SetWindowSize({1080, 2400});
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(2400, 1080));
    HoldInLandscape(false);
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(1080, 2400));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    // A window that was wide already is left as it is.
    Screen::SetWindowSize({1366, 768});
    HoldInLandscape(true);
    HoldInLandscape(false);
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(1366, 768));
}

TEST_F(ScreenShape, LetterboxesWhileTheWindowCannotTurnOrHasNotYet) {
    const Rect letterbox = Rect::At({0, 437}, {720, 405});
    bool turns = false;
    std::vector<glm::ivec2> asked;
    Screen::SetWindowTurner([&](glm::ivec2 pixels) {
        asked.push_back(pixels);
        return turns;
    });
    Screen::SetWindowSize({720, 1280});
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Viewport(), letterbox);
    // The window never turned, so letting go asks for nothing; the list at the end has no entry
    // for this step.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Size(), Vector2(720, 1280));

    // A window that turns in its own time is letterboxed until it reports the turned size.
    turns = true;
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // The old size reported again while the turn is pending neither ends the letterbox nor asks a
    // second time.
    Screen::SetWindowSize({720, 1280});
    EXPECT_EQ(Screen::Viewport(), letterbox);
    Screen::SetWindowSize({1280, 720});
    EXPECT_EQ(Screen::Viewport(), Rect::At({0, 0}, {1280, 720}));
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    // One refused request, one accepted, and one to turn back.
    EXPECT_THAT(asked, testing::ElementsAre(glm::ivec2(1280, 720), glm::ivec2(1280, 720), glm::ivec2(720, 1280)));
}

}  // namespace
}  // namespace tavo
