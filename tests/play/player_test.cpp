/*
 * Tests the Player helper by having it drive small screens built on the spot. Show puts a dialog
 * of widgets on a canvas, and buttons made by Reporting append their names to clicks, so a test
 * can act through player and then compare clicks with what should have been pressed. A request
 * that cannot be met is expected to throw PlayError rather than pass silently. Later tests cover
 * pinching, the layout audit and where screenshots go.
 */
#include "tests/support/player.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/input/finger_filter.h"
#include "engine/platform/files.h"
#include "engine/render/picture_formats.h"
#include "scenes/kit/kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_sizes.h"
#include "tests/support/temporary_folder.h"

namespace tavo::test {
namespace {

using namespace kit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ThePlayer : public EngineTest {
protected:
    Node Reporting(const std::string& name, const std::string& text) {
        // Copies the name into the handler, which runs after this call has returned.
        return TextButton(name, text).OnClick([this, name] { clicks.push_back(name); });
    }

    SceneObject& Show(Nodes widgets) {
        SceneObject& screen = Screenful("Canvas", 0, {Dialog("Shop", "Shop", {340, 360}, std::move(widgets))}).Build();
        Step();
        return screen;
    }

    Player player;
    std::vector<std::string> clicks;
};

TEST_F(ThePlayer, TapsTheShownWidgetOfAPathOrAText) {
    // Two widgets answer to Shop/Buy, and only the second may be pressed. Its text carries colour
    // markup yet is found as Buy, while "all" finds "Buy all" from a part of its text.
    Show({Reporting("Buy", "Hidden copy").Hidden(), Reporting("Buy", "<color=red>Buy</color>"),
          Reporting("All", "Buy all")});
    player.Tap("Shop/Buy");
    player.TapText("Buy");
    player.TapText("all", "Shop");
    EXPECT_THAT(clicks, ElementsAre("Buy", "Buy", "All"));
    EXPECT_EQ(player.Reads("All"), "Buy all");
    EXPECT_FALSE(player.Sees("Hidden copy"));
}

TEST_F(ThePlayer, SaysWhyAWidgetCannotBeTouched) {
    SceneObject& screen = Show({Reporting("Gone", "Gone").Hidden(), Reporting("Faded", "Faded").Fade(0),
                                Reporting("Off", "Off").Disabled(), Reporting("Behind", "Behind")});
    for (const auto& [path, reason] :
         {std::pair{"Nowhere/Off", "there is none"}, {"Gone", "hidden"}, {"Faded", "faded"}, {"Off", "disabled"}}) {
        EXPECT_THAT([&] { player.Tap(path); }, ThrowsMessage<PlayError>(HasSubstr(reason)));
    }
    // Goes up after the loop, so the four reasons above are given with no curtain in the way.
    Modal("Curtain").Build(screen);
    EXPECT_THAT([&] { player.TapText("Behind"); }, ThrowsMessage<PlayError>(HasSubstr("covered by Canvas/Curtain")));
    EXPECT_THROW(player.WaitUntil([] { return false; }, 0.1f), PlayError);
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(ThePlayer, ScrollsAListEitherWayWithoutPressingItsRows) {
    const auto row = [this](int i) { return Reporting(fmt::format("Row{}", i), fmt::format("Offer {}.", i)); };
    Show({Scroller("Offers", Repeat(20, row))});
    EXPECT_FALSE(player.Sees("Offer 19."));
    player.ScrollToText("Offers", "Offer 19.");
    player.TapText("Offer 19.");
    player.ScrollTo("Offers", "Row0");
    player.Tap("Row0");
    EXPECT_THAT(clicks, ElementsAre("Row19", "Row0"));
    // Rows run from 0 to 19, so the search has to give up at the end of the list.
    EXPECT_THROW(player.ScrollToText("Offers", "Offer 20."), PlayError);
}

TEST_F(ThePlayer, ReplacesWhatATextInputHolds) {
    Show({InputBox("Name")});
    EXPECT_THROW(player.Type("Nobody listens"), PlayError);
    player.Fill("Name", "Åsa");
    // Appending instead of replacing would leave ÅsaBo.
    player.Fill("Name", "Bo");
    EXPECT_EQ(player.Reads("Name"), "Bo");
}

TEST_F(ThePlayer, PinchesByTheScaleAskedFor) {
    // Each layout multiplies in that frame's factor, so steps of, say, 1.2 and 1.25 end at 1.5.
    float scale = 1;
    engine.On(FramePhase::Layout).Add([&scale] { scale *= PinchScale(FingerFilter().Fingers()); });
    player.Pinch({640, 360}, 1.5f);
    EXPECT_NEAR(scale, 1.5f, 0.001f);
}

TEST_F(ThePlayer, AuditsTheLayoutAtEverySize) {
    Screenful("Canvas", 0, {Reporting("Wide", "Too wide when upright").Size(500, 48)}).Build();
    testing::TestPartResultArray faults;
    {
        // Collects the audit's failures in faults instead of failing this test; the braces end
        // that before the real assertions below.
        const testing::ScopedFakeTestPartResultReporter reporter(&faults);
        player.ScreenshotAllSizes("player-audit");
    }
    // Upright, every screen is too narrow for it, and on its side none is.
    ASSERT_EQ(faults.size(), test::SizesHeld(true));
    EXPECT_THAT(faults.GetTestPartResult(0).message(), HasSubstr("720x1280"));
    EXPECT_THAT(faults.GetTestPartResult(1).message(), HasSubstr("1080x2400"));
    EXPECT_THAT(faults.GetTestPartResult(2).message(), HasSubstr("768x1024"));
}

TEST_F(ThePlayer, WritesAScreenshotToTheFolderThatTheEnvironmentNames) {
    const char* before = std::getenv("TAVO_SCREENSHOTS");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string usualFolder = before ? before : "";
    const TemporaryFolder folder;
    player.Resize(320, 240);
    setenv("TAVO_SCREENSHOTS", folder.Path().c_str(), 1);
    player.Screenshot("small");
    // Restored before the file is read, so a failed read cannot leave the variable naming the
    // temporary folder.
    setenv("TAVO_SCREENSHOTS", usualFolder.c_str(), 1);
    EXPECT_EQ(DecodePicture(ReadFile(folder.Path() / "small.png").value()).value().Width(), 320);
}

}  // namespace
}  // namespace tavo::test
