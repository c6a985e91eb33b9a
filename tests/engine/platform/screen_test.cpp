#include "engine/platform/screen.h"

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
    EXPECT_EQ(Screen::Viewport(), Rect::At({0, 437}, {720, 405}));

    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetWindowSize({720, 1280});
    EXPECT_EQ(Screen::Size(), Vector2(720, 1280));
    EXPECT_EQ(resizes, 3);
}

}  // namespace
}  // namespace tavo
