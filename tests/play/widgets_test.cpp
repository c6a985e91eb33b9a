/*
 * Runs the app on its widgets scene and drives the controls as a player would: buttons, a modal
 * question, fields, a dropdown, a coasting list and a folding tree. Most results are read from the
 * Status text that the scene writes, and presses are counted through ControlUsed. Each test builds
 * its own app and data folder and picks its page by a tab.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "tests/support/player.h"
#include "tests/support/temporary_folder.h"
#include "town_ui/tree_list/tree_list.h"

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
    // Must stay below the folder, because members are built in order of declaration and
    // SceneOptions reads the folder's path while the app is being made.
    App app{SceneOptions()};
    test::Player player;
};

TEST_F(WidgetsScene, EveryPageFitsEveryScreen) {
    // The pages are copied into std::string so that they can be joined to the literals below.
    for (const std::string page : {"Buttons", "Fields", "List", "Grid", "Tree"}) {
        player.Tap("Tabs/" + page);
        player.ScreenshotAllSizes("widgets_" + page);
    }
    player.Tap("Tabs/Fields");
    player.Tap("Class");
    player.ScreenshotAllSizes("widgets_dropdown");
    // Choosing an entry closes the dropdown, which would otherwise still be open for the next tab.
    player.TapText("Guardian");
    player.Tap("Tabs/Buttons");
    player.Tap("Ask");
    player.ScreenshotAllSizes("widgets_question");
    player.Tap("Keep");
    player.ScrollTo("Pages/Buttons", "Banner");
    player.ScreenshotAllSizes("widgets_end");
}

TEST_F(WidgetsScene, TheTreeListFoldsTicksAndSelects) {
    using testing::ElementsAre;
    player.Turn();
    player.Tap("Tabs/Tree");
    auto& list = *FindComponent<Lorvane::TreeList>();
    // Writes each shown row as its indent and name. A level is 20 wide, so Cloth, three levels
    // below Harbour, reads "60 Cloth".
    const auto outline = [&list] {
        std::vector<std::string> rows;
        for (const auto& row : list.itemList)
            rows.push_back(fmt::format("{} {}", row->offset->Width(), row->nameText->GetText()));
        return rows;
    };
    EXPECT_THAT(outline(), ElementsAre("0 Harbour", "20 Boat", "20 Lantern", "0 Fair"));

    // Ticking the folded Boat also selects the four items beneath it, though none of them has a
    // row yet.
    player.Tap(list.itemList[1]->uncheck->Object());
    EXPECT_THAT(list.GetSelectedItems(), ElementsAre("Boat", "Sail", "Oars", "Cloth", "Rope"));
    player.Tap(list.itemList[1]->expend->Object());
    // The list holds the shown rows only, so an index moves as rows unfold: with Boat open, row 2
    // is Sail and no longer Lantern.
    player.Tap(list.itemList[2]->expend->Object());
    EXPECT_THAT(outline(), ElementsAre("0 Harbour", "20 Boat", "40 Sail", "60 Cloth", "60 Rope", "40 Oars",
                                       "20 Lantern", "0 Fair"));
    // Unticking Sail takes Cloth and Rope with it but leaves its parent Boat and its sibling Oars.
    player.Tap(list.itemList[2]->check->Object());
    EXPECT_THAT(list.GetSelectedItems(), ElementsAre("Boat", "Oars"));

    const Lorvane::Options& options = *list.Object().Get<Lorvane::Options>();
    const Color normal = list.itemList[1]->background->GetColor();
    player.TapText("Boat");
    EXPECT_EQ(list.itemList[1]->background->GetColor(), options.itemHighlightColor);
    player.Screenshot("widgets_tree_open");
    player.TapText("Try anything.");
    EXPECT_EQ(list.itemList[1]->background->GetColor(), normal);

    // The index is changed in the data alone. Folding the row brings it to the screen, where 4
    // shows as the colour at 1.
    list.itemList[0]->data->statusColorIndex = 4;
    player.Tap(list.itemList[0]->collapse->Object());
    EXPECT_THAT(outline(), ElementsAre("0 Harbour", "0 Fair"));
    EXPECT_EQ(list.itemList[0]->statusText->GetColor(), options.statusColor[1]);
}

TEST_F(WidgetsScene, ButtonsClickUnlessDisabledOrBehindAModal) {
    int clicks = 0;
    ui::ControlUsed().Add([&clicks] { ++clicks; });
    player.Tap("Main/Build");
    EXPECT_EQ(player.Reads("Status"), "Build tapped");
    // A tap at the disabled button's place must change neither the status nor the count, which
    // stays at 1 from Build.
    player.TapAt(player.PointOf("Main/Locked"));
    EXPECT_EQ(player.Reads("Status"), "Build tapped");
    EXPECT_EQ(clicks, 1);

    player.Tap("Ask");
    // The open question keeps taps from the button behind it.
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
    // The last letter is cut off, and the tag typed in front comes back as plain characters.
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
    // The flick starts on a button, so a release taken for a press would show in the count.
    const Vector2 start = player.PointOf("List/Row/Buy");
    player.Flick(start, start + Vector2(0, 200));
    // Read straight after the release, so any later change comes from coasting and not from the
    // finger.
    const std::string atRelease = player.Reads("Pages/List");
    player.Wait(1);
    EXPECT_NE(player.Reads("Pages/List"), atRelease);
    EXPECT_FALSE(player.Sees("Crate 2", "Pages/List") && player.Sees("Crate 3", "Pages/List"));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tavo
