/*
 * Drives three small widgets through a running engine: a side scroller nested in a page, a spinner
 * and the rows of a drop-down list. Gestures go through the fixture's Player, and results are read
 * back as offsets, angles or recorded events.
 */
#include <gmock/gmock.h>

#include "scenes/kit/kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/player.h"
#include "town_ui/widgets/dropdown_item_event.h"
#include "town_ui/widgets/loading_rotator.h"
#include "town_ui/widgets/scroll_rect_nested.h"

namespace tavo {
namespace {

using namespace kit;

class SmallWidgets : public test::EngineTest {
protected:
    test::Player player;
};

TEST_F(SmallWidgets, ANestedScrollerKeepsItsOwnAxisAndHandsOnTheOther) {
    Ref<ui::ScrollView> page;
    Ref<ScrollRectNested> strip;
    const Node nested = Owned<ScrollRectNested>(
        "Strip", [](ScrollRectNested&) { return SideScroller("", {Art("Wide").Size(2000, 80)}).Height(100); });
    Screenful("Canvas", 0,
              {Scroller("Page", {Art("Above").Height(200), nested.Bind(strip), Art("Below").Height(900)}).Bind(page)})
        .Build();
    player.Step();

    // This drag is mostly vertical, so the strip does not take it, and with no parent set there is
    // nothing to pass it to.
    player.Drag("Strip", {20, 100});
    EXPECT_EQ(page->Offset() + strip->Offset(), Vector2(0)) << "it has no parent yet";

    strip->parentScrollRect = page;
    player.Drag("Strip", {-100, 20});
    const Vector2 sideways = strip->Offset();
    EXPECT_GT(sideways.x, 40);
    EXPECT_EQ(page->Offset().y, 0);

    // The larger component picks the axis: (-20, 100) moves the page, and the strip ignores even
    // the 20 sideways.
    player.Drag("Strip", {-20, 100});
    EXPECT_GT(page->Offset().y, 40);
    EXPECT_EQ(strip->Offset(), sideways);
    EXPECT_FALSE(strip->routeToParent);
}

TEST_F(SmallWidgets, ARotatorTurnsByTimeAndNotByFrames) {
    SceneObject& spinner = SceneObject::Create("Spinner");
    spinner.Add<LoadingRotator>().speed = 90;
    // At speed 90 a quarter turn takes one second: 0.25 s in one step, the other 0.75 s spread
    // over 45.
    engine.Step(0.25f);
    Step(45);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 90, 0.01f);
}

TEST_F(SmallWidgets, DropDownRowsAnnounceThemselvesExceptForTheFirstChild) {
    std::vector<std::string> heard;
    SceneObject& list = SceneObject::Create("List");
    for (const char* name : {"0", "1", "2"}) {
        auto& item = list.AddChild(name).Add<DropdownItemEvent>();
        item.OnItemCreated.Add([&](DropdownItemEvent& row) { heard.push_back("+" + row.Object().Name()); });
        item.OnItemDestroyed.Add([&](DropdownItemEvent& row) { heard.push_back("-" + row.Object().Name()); });
    }
    Step();
    list.Destroy();
    Step();
    // "+0" is missing because the first child is silent on creation, yet it still reports its end.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("+1", "+2", "-0", "-1", "-2"));
}

}  // namespace
}  // namespace tavo
