/*
 * Checks where rectangles end up on the screen: under anchors, after moves and new parents, and
 * inside rows, columns and grids. Tests set sizes in dp and read places back as left, bottom,
 * width and height. Anchored places can be read at once, while layouts are worked out in a step of
 * the engine or by ForceLayout, so tests step after a change and before they read.
 */
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/stack_layout.h"
#include "tests/engine/ui/canvas_test.h"

namespace tavo::ui {
namespace {

using testing::ElementsAre;
using LayoutTest = test::CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAsItTurns) {
    SceneObject& page = root.AddChild("Page");
    Rectangle::Of(page).Stretch({10, 20, 30, 40});
    SceneObject& corner = page.AddChild("Corner");
    Rectangle::Of(corner).Place(kTopRight, {-5, -5}, {50, 30});
    // Insets run left, top, right, bottom: 800 - 10 - 30 = 760 wide and 400 - 20 - 40 = 340 high.
    // The corner's right edge is at 770 - 5, and 50 less gives 715.
    EXPECT_THAT(PlaceOf(page), ElementsAre(10, 40, 760, 340));
    EXPECT_THAT(PlaceOf(corner), ElementsAre(715, 345, 50, 30));

    Screen::SetWindowSize({1200, 2400});
    // The numbers fit three pixels a dp here, a canvas of 400 x 800, so the scale follows the
    // window as well as the anchors.
    EXPECT_THAT(PlaceOf(page), ElementsAre(10, 40, 360, 740));
    EXPECT_THAT(PlaceOf(corner), ElementsAre(315, 745, 50, 30));
}

TEST_F(LayoutTest, AMoveOfTheObjectOutlastsResizingAndReparenting) {
    SceneObject& first = Box(root, "First", {200, 200});
    SceneObject& second = Box(root, "Second", {100, 100}, {400, 100});
    Rectangle::Of(second).SetPivot(kCentre);
    SceneObject& mark = Box(first, "Mark", {10, 10});

    // World positions are in pixels, two to a dp here, hence 60, 40 below.
    mark.SetPosition({120, 80, 0});
    Rectangle::Of(first).SetSize({300, 300});
    EXPECT_EQ(Rectangle::Of(mark).AnchoredPosition(), Vector2(60, 40));

    mark.SetParent(&second, Keep::WorldPlacement);
    EXPECT_THAT(PlaceOf(mark), ElementsAre(60, 40, 10, 10));
    Rectangle::Of(mark).SetAnchoredPosition({1, 2});
    // Keeps the offset of 1, 2 and applies it to the other parent, whereas the move before kept
    // the place on the screen.
    mark.SetParent(&first, Keep::LocalPlacement);
    EXPECT_THAT(PlaceOf(mark), ElementsAre(1, 2, 10, 10));
}

TEST_F(LayoutTest, ACanvasOnAWorldObjectStaysOnTheScreen) {
    SceneObject& fighter = SceneObject::Create("Fighter");
    SceneObject& canvas = fighter.AddChild("Canvas", [](SceneObject& object) { object.Add<Canvas>(); });
    SceneObject& label = Box(canvas, "Label", {40, 20});
    label.SetPosition({200, 100, 0});

    fighter.SetLocal({7, 1, 3}, FromEuler({0, 80, 0}), Vector3(3));
    EXPECT_THAT(PlaceOf(label), ElementsAre(100, 50, 40, 20));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    SceneObject& row = Box(root, "Row", {300, 60});
    row.Add<RowLayout>().SetSpacing(10).SetPadding(Insets::All(5)).SetAlignment(kMiddleLeft);
    SceneObject& fixed = Box(row, "Fixed", {60, 20});
    SceneObject& one = Box(row, "One");
    SceneObject& two = Box(row, "Two", {0, 10});
    one.Add<LayoutItem>().SetFlexible(Axis::Horizontal, 1).SetFlexible(Axis::Vertical, 1);
    two.Add<LayoutItem>().SetFlexible(Axis::Horizontal, 2);
    SceneObject& badge = Box(row, "Badge", {8, 8}, {1, 1});
    badge.Add<LayoutItem>().SetIgnored(true);
    Step();
    EXPECT_THAT(PlaceOf(fixed), ElementsAre(5, 20, 60, 20));
    // Padding takes 10 of the 300, two gaps 20 and the fixed box 60. The remaining 210 are shared
    // 1 to 2, as 70 and 140. The badge is ignored and so costs no gap.
    EXPECT_THAT(PlaceOf(one), ElementsAre(75, 5, 70, 50));
    EXPECT_THAT(PlaceOf(two), ElementsAre(155, 25, 140, 10));
    EXPECT_THAT(PlaceOf(badge), ElementsAre(1, 1, 8, 8));

    fixed.SetActive(false);
    one.Destroy();
    Step();
    // Hidden and destroyed children give up both their room and their gaps, so this one gets all
    // 290 within the padding.
    EXPECT_THAT(PlaceOf(two), ElementsAre(5, 25, 290, 10));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithWrappedTextDeepInsideIt) {
    SceneObject& column = Box(root, "Column", {120, 0});
    column.Add<ColumnLayout>().SetPadding(Insets::All(10));
    column.Add<ContentFitter>().Fit(Axis::Vertical);
    SceneObject& row = Box(column, "Row");
    row.Add<RowLayout>();
    Box(row, "Icon", {20, 10});
    Text& text = Caption(row, "Short");
    text.SetSize(10);
    Step();
    // Twice the padding of 10 and one line of 12; three lines later make 20 + 36 = 56.
    EXPECT_THAT(PlaceOf(column), ElementsAre(0, 0, 120, 32));

    int resizes = 0;
    Rectangle::Of(column).Resized.Add([&] { ++resizes; });
    text.SetText("Carpenters hammering everywhere");
    // The second frame would show a layout that settles in stages, as more than one call of
    // Resized.
    Step(2);
    EXPECT_EQ(text.Block().LineCount, 3);
    EXPECT_THAT(PlaceOf(column), ElementsAre(0, 0, 120, 56));
    EXPECT_EQ(resizes, 1);
}

TEST_F(LayoutTest, HiddenThingsAreLaidOutWhenShownOrOnDemand) {
    SceneObject& column = Box(root, "Column", {100, 0});
    column.Add<ColumnLayout>();
    column.Add<ContentFitter>().Fit(Axis::Vertical, 0, 70);
    column.SetActive(false);
    Box(column, "First", {0, 30});
    ForceLayout(column);
    EXPECT_THAT(PlaceOf(column), ElementsAre(0, 0, 100, 30));

    column.Child(0).Copy(&column);
    column.Child(0).Copy(&column);
    column.SetActive(true);
    Step();
    // Three children of 30 would need 90, but the fitter stops at 70. They are stacked from the
    // top, so the second spans 40 down to 10.
    EXPECT_THAT(PlaceOf(column), ElementsAre(0, 0, 100, 70));
    EXPECT_THAT(PlaceOf(column.Child(1)), ElementsAre(0, 10, 100, 30));
}

TEST_F(LayoutTest, AGridFindsItsColumnsFromItsWidth) {
    SceneObject& grid = Box(root, "Grid", {170, 0});
    auto& layout = grid.Add<GridLayout>().SetCellSize({50, 40}).SetSpacing({10, 10});
    grid.Add<ContentFitter>().Fit(Axis::Vertical);
    for (int i = 0; i < 4; ++i) Box(grid, "Cell");
    Step();
    // Three cells of 50 and two gaps of 10 fill the 170 exactly, and the fourth cell starts a new
    // row below.
    EXPECT_THAT(PlaceOf(grid.Child(2)), ElementsAre(120, 50, 50, 40));
    EXPECT_THAT(PlaceOf(grid.Child(3)), ElementsAre(0, 0, 50, 40));

    Rectangle::Of(grid).SetWidth(150);
    layout.SetStretchCells(true);
    Step();
    // Only two columns fit into 150 now, and stretching gives each (150 - 10) / 2 = 70.
    EXPECT_THAT(PlaceOf(grid.Child(3)), ElementsAre(80, 0, 70, 40));
}

}  // namespace
}  // namespace tavo::ui
