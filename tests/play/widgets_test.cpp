#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "tests/support/player.h"
#include "tests/support/temporary_folder.h"

namespace tavo {
namespace {

class WidgetsScene : public testing::Test {
protected:
    WidgetsScene() {
        app.LoadFirstScene();
        player.Step(2);
    }

    Options SceneOptions() const {
        Options options;
        options.DataFolder = folder.Path();
        options.Development = true;
        options.Scene = "widgets";
        return options;
    }

    test::TemporaryFolder folder;
    App app{SceneOptions()};
    test::Player player;
};

TEST_F(WidgetsScene, EveryPageFitsEveryScreen) {
    for (const std::string page : {"Buttons", "Fields", "List", "Grid"}) {
        player.Tap("Tabs/" + page);
        player.ScreenshotAllSizes("widgets_" + page);
    }
    player.Tap("Tabs/Fields");
    player.Tap("Class");
    player.ScreenshotAllSizes("widgets_dropdown");
    player.TapText("Guardian");
    player.Tap("Tabs/Buttons");
    player.Tap("Ask");
    player.ScreenshotAllSizes("widgets_question");
    player.Tap("Keep");
    player.ScrollTo("Pages/Buttons", "Banner");
    player.ScreenshotAllSizes("widgets_end");
}

TEST_F(WidgetsScene, ButtonsClickUnlessDisabledOrBehindAModal) {
    int clicks = 0;
    ui::ControlUsed().Add([&clicks] { ++clicks; });
    player.Tap("Main/Build");
    EXPECT_EQ(player.Reads("Status"), "Build tapped");
    player.TapAt(player.PointOf("Main/Locked"));
    EXPECT_EQ(player.Reads("Status"), "Build tapped");
    EXPECT_EQ(clicks, 1);

    player.Tap("Ask");
    EXPECT_FALSE(player.CanTap("Hud/Open"));
    player.Tap("Answers/Raze");
    EXPECT_FALSE(player.SeesWidget("Question"));
    EXPECT_EQ(player.Reads("Status"), "Razed");

    player.Tap("Window/Close");
    EXPECT_FALSE(player.SeesWidget("Window"));
    player.Screenshot("widgets_closed");
    player.Tap("Hud/Open");
    EXPECT_TRUE(player.SeesWidget("Window"));
}

TEST_F(WidgetsScene, FieldsAnswerToTouchesAndKeys) {
    player.Tap("Tabs/Fields");
    EXPECT_FALSE(player.SeesWidget("Pages/Buttons"));

    player.Fill("Typing/Name", "<b>Zoë of the long island");
    EXPECT_EQ(player.Reads("Status"), "Hello, <b>Zoë of the long islan");
    player.Screenshot("widgets_typing");

    player.Tap("Music");
    EXPECT_EQ(player.Reads("Status"), "Music off");
    player.Drag("Volume/Handle", {Screen::Size().x / 2, 0});
    EXPECT_EQ(player.Reads("Status"), "Volume 10");

    player.Tap("Class");
    player.ScrollToText("Dropdown List/List", "Ranger");
    player.TapText("Ranger");
    EXPECT_EQ(player.Reads("Status"), "Choice 7");
    EXPECT_EQ(player.Reads("Class"), "Ranger");
    EXPECT_FALSE(player.SeesWidget("Dropdown List"));
}

TEST_F(WidgetsScene, AFlickedListCoastsOnWithoutPressingItsButtons) {
    player.Tap("Tabs/List");
    player.Step();
    int clicks = 0;
    ui::ControlUsed().Add([&clicks] { ++clicks; });
    const Vector2 start = player.PointOf("List/Row/Buy");
    player.Flick(start, start + Vector2(0, 200));
    const std::string atRelease = player.Reads("Pages/List");
    player.Wait(1);
    EXPECT_NE(player.Reads("Pages/List"), atRelease);
    EXPECT_FALSE(player.Sees("Crate 2", "Pages/List") && player.Sees("Crate 3", "Pages/List"));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tavo
