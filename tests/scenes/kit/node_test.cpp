/*
 * Builds small trees of kit nodes on an 800 by 400 canvas and checks the sizes, places, colours
 * and errors that come out. A node is just a description: the same one can be changed and built
 * again, and the layout can be read once Show has built it and stepped.
 */
#include "tests/scenes/kit/kit_test.h"

namespace tavo::test {
namespace {

using NodeTest = KitTest;

TEST_F(NodeTest, ModifiersPlaceAWidget) {
    using namespace kit;
    // Places are left, bottom, width and height, with y upwards. The third is 800 - 10 - 40 = 750
    // and 400 - 5 - 20 = 375. Fill takes left, top, right and bottom margins. The row is 30 + 8 +
    // 20 = 58 wide with its default gap.
    const std::pair<Node, std::array<long, 4>> cases[] = {
        {Group(""), {0, 0, 800, 400}},
        {Group("").Height(100), {0, 150, 800, 100}},
        {Group("").Size(40, 20).At(ui::kTopRight, {-10, -5}), {750, 375, 40, 20}},
        {Group("").Fill({1, 2, 3, 4}), {1, 4, 796, 394}},
        {Group("").Dock(ui::kMiddleRight, 10).Width(50), {740, 10, 50, 380}},
        {Row("", {Group("").Size(30), Group("").Size(20)}).At(ui::kBottomLeft), {0, 0, 58, 30}},
        {Column("", {Group("").Size(30)}).Dock(ui::kTop), {0, 370, 800, 30}},
    };
    for (const auto& [node, place] : cases) EXPECT_EQ(PlaceOf(Show(node).Object()), place);
}

TEST_F(NodeTest, GrowingChildrenShareAlikeYetCountInAFittedParent) {
    const kit::Node row = kit::Row("Row", {kit::Label("A", "Long words").Grow(), kit::Label("B", "x").Grow()}).Gap(0);
    const SceneObject& wide = Show(row.Width(400)).Object();
    EXPECT_EQ(wide.Find<ui::Rectangle>("A")->Width(), 200);
    // An equal share would be 25, but a label doesn't shrink below its longest word.
    EXPECT_GT(Show(row.Width(50)).Object().Find<ui::Rectangle>("A")->Width(), 30) << "narrower than a word";
    EXPECT_GT(Show(row.At(ui::kCentre)).Width(), wide.Find<ui::Text>("A")->PreferredWidth());
}

TEST_F(NodeTest, ADialogShrinksToTheScreenAndFollowsItsTurning) {
    using namespace kit;
    const ui::Rectangle& dialog = Show(Dialog(
        "Dialog", "Title", {600, 0}, {CloseButton(), Adaptive("Pair", {Group("A").Size(100), Group("B").Size(100)})}));
    EXPECT_TRUE(dialog.Object().Find("Close"));
    EXPECT_EQ(dialog.Width(), 600);
    // Saved as a number because the dialog is laid out anew by the turn. The pair then stands in a
    // column, which adds one group of 100 and a gap.
    const float landscapeHeight = dialog.Height();

    player.Turn();
    EXPECT_LT(dialog.Width(), 400);
    EXPECT_EQ(dialog.Height(), landscapeHeight + 100 + theme::kGap);
}

TEST_F(NodeTest, LabelsTakeTheirColourFromTheNearestBacking) {
    using namespace kit;
    // Bind appends in the order of the tree, so the column's label is first and the one on the
    // card second.
    std::vector<Ref<ui::Text>> labels;
    Show(Column("", {Label("").Bind(labels), Row("", {Label("").Bind(labels)}).On(Backing::Card)})
             .On(Backing::Parchment));
    EXPECT_EQ(labels[0]->GetColor(), theme::kInk);
    EXPECT_EQ(labels[1]->GetColor(), theme::kCream);
}

TEST_F(NodeTest, AWrongPathIsReportedWhenTheTreeIsBuilt) {
    Ref<ui::Text> text;
    EXPECT_THROW(kit::ItemSlot("Slot").Bind(text, "Txet").Build(root), std::logic_error);
    EXPECT_THROW(kit::ItemSlot("Slot").Bind(text, "Icon").Build(root), std::logic_error);
}

}  // namespace
}  // namespace tavo::test
