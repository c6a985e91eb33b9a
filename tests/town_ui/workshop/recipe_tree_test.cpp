/*
 * Tests the recipe diagram that the workshop draws: its columns, cell texts, panning, zoom and
 * collapsing. Draw stores the short or full preference, hands the recipes to the drawer and steps
 * the engine, after which Layout turns the cells' screen rectangles into short strings. Expected
 * trees can therefore be written as text and compared column by column.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/constants.h"
#include "engine/platform/local_settings.h"
#include "engine/ui/mask.h"
#include "tests/support/game_fixture.h"
#include "tests/town_ui/workshop/recipes.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using test::Recipe;

class RecipeTree : public test::GameFixture {
protected:
    RecipeTree() {
        EnterTown();
        player.Tap("Buttons/Crafting");
    }

    static CraftUiDrawer& Drawer() { return *UiManager::Instance()->CraftDrawer; }
    static Lorvane::TreeDiagram& Diagram() { return *Drawer().CraftingDiagram; }
    static ui::Rectangle& Container() { return Drawer().DiagramLayerContainer(); }

    /// Draws the first of `recipes`.
    void Draw(const test::Craftables& recipes, bool full) {
        // The preference says "short", so a full tree is stored as 0. It has to be set before the
        // drawing call for the drawing to follow it.
        LocalSettings::SetInt(Constants::Prefs::WorkShop::ShortBlueprints, full ? 0 : 1);
        Drawer().DrawCraftingDiagram(*recipes.front(), &recipes);
        player.Step();
    }

    /// The columns from the root's on. A cell reads "what*amount@row", with "+rows" when it is taller than one.
    static std::vector<std::string> Layout() {
        // The last cell of the deepest column leads to nothing further, so it is one row high and
        // serves as the unit. Rows are then counted downwards from the top edge of the root's
        // column.
        const float rowHeight = Diagram().layerList.back()->itemList.back()->Area().ScreenRect().Size().y;
        const float top = Diagram().layerList.front()->Area().ScreenRect().Max.y;
        std::vector<std::string> columns;
        for (const auto& column : Diagram().layerList) {
            std::vector<std::string> cells;
            for (const auto& cell : column->itemList) {
                if (!cell->data) continue;
                const Lorvane::Data& node = *cell->data;
                const Rect place = cell->Area().ScreenRect();
                const long rows = std::lround(place.Size().y / rowHeight);
                // The id that a node does not use is the lower one, so max picks the one in use.
                // "r1*10@1" means 10 of resource 1 in the second row, and "1*1@0+3" a root three
                // rows high.
                cells.push_back(fmt::format("{}{}*{}@{}{}", node.ResourceId < 0 ? "" : "r",
                                            std::max(node.CraftableId, node.ResourceId), node.RequiredAmount,
                                            std::lround((top - place.Max.y) / rowHeight),
                                            rows > 1 ? fmt::format("+{}", rows) : ""));
            }
            columns.push_back(fmt::format("{}", fmt::join(cells, " ")));
        }
        return columns;
    }
};

TEST_F(RecipeTree, LaysOutRecipesAsColumns) {
    struct Case {
        const char* Name;
        bool Full;
        test::Craftables Recipes;
        std::vector<std::string> Columns;
    };
    // Item 1 takes two of item 2, and each of those takes two of item 3 and three of resource 0.
    // The full tree multiplies along the way, hence "3*4" and "r0*6", while the short one ends at
    // the root's direct needs. Item 3 has no recipe and stays a leaf.
    const test::Craftables nested{Recipe(1, {{2, 2}}, {0, 10, 0}), Recipe(2, {{3, 2}}, {3, 0, 0})};
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    // An item that already stands on the path from the root is shown once more as a leaf, which
    // ends a loop such as 1, 2, 1. An item met on separate branches is drawn in both, with its own
    // amounts. Products beyond 64 bits stay at the maximum, and resources of zero or less get no
    // cell.
    const std::vector<Case> cases{
        {"short", false, nested, {"1*1@0+2", "2*2@0 r1*10@1"}},
        {"full", true, nested, {"1*1@0+3", "2*2@0+2 r1*10@2", "3*4@0 r0*6@1"}},
        {"needs nothing", true, {Recipe(1, {})}, {"1*1@0"}},
        {"a leaf above a branch",
         true,
         {Recipe(1, {{9, 1}, {2, 1}}), Recipe(2, {}, {1, 0, 5})},
         {"1*1@0+3", "9*1@0 2*1@1+2", "r0*1@1 r2*5@2"}},
        {"leaves of two columns above a deep branch",
         true,
         {Recipe(1, {{2, 1}, {9, 1}, {3, 1}}), Recipe(2, {}, {1, 1, 0}), Recipe(3, {{4, 2}}), Recipe(4, {}, {7, 0, 0})},
         {"1*1@0+4", "2*1@0+2 9*1@2 3*1@3", "r0*1@0 r1*1@1 4*2@3", "r0*14@3"}},
        {"a recipe at two places",
         true,
         {Recipe(1, {{2, 1}, {3, 5}}), Recipe(2, {{4, 1}}), Recipe(3, {{2, 2}}), Recipe(4, {}, {3, 0, 0})},
         {"1*1@0+2", "2*1@0 3*5@1", "4*1@0 2*10@1", "r0*3@0 4*10@1", "r0*30@1"}},
        {"a recipe that leads back to itself",
         true,
         {Recipe(1, {{2, 2}}), Recipe(2, {{1, 3}, {2, 1}})},
         {"1*1@0+2", "2*2@0+2", "1*6@0 2*2@1"}},
        {"amounts beyond 64 bits",
         true,
         {Recipe(1, {{2, 2}}), Recipe(2, {}, {kHuge, 0, -1})},
         {"1*1@0", "2*2@0", fmt::format("r0*{}@0", kHuge)}},
    };
    for (const Case& tested : cases) {
        Draw(tested.Recipes, tested.Full);
        EXPECT_EQ(Layout(), tested.Columns) << tested.Name;
        // The cases share one container, so columns left over from the case before would raise
        // this count.
        EXPECT_EQ(Container().Object().ChildCount(), std::ssize(tested.Columns)) << tested.Name;
        EXPECT_EQ(Container().Object().Children().back(), &Diagram().layerList.front()->Object()) << tested.Name;
    }
}

TEST_F(RecipeTree, CellsShowWhatIsOwnedOfWhatIsNeeded) {
    const test::Craftables recipes{Recipe(1, {{2, 2000}}, {0, 1500, 0})};
    Hub().Inventory->CraftedItems[2] = 1234;
    Draw(recipes, false);
    // This copies the list of cells, so the second drawing can be checked against the very cells
    // of the first.
    const auto cells = Diagram().layerList[1]->itemList;
    EXPECT_FALSE(Diagram().layerList[0]->itemList[0]->AmountHolder->IsActive());
    EXPECT_EQ(cells[0]->AmountText->GetText(), "<color=red>1,234/2,000</color>");
    // A resource shows just the needed amount, without stock, thousands separator or item icon.
    EXPECT_EQ(cells[1]->AmountText->GetText(), "1500");
    EXPECT_FALSE(cells[1]->ItemIconHolder->IsActive());

    // Owning exactly the needed 2,000 is enough to lose the red colour.
    Hub().Inventory->CraftedItems[2] = 2000;
    Draw(recipes, false);
    ASSERT_TRUE(cells[0]) << "a cell under the player's finger must outlive a change of stock";
    EXPECT_EQ(cells[0]->AmountText->GetText(), "2,000/2,000");
}

TEST_F(RecipeTree, ASmallTreeIsCentredAndALargeOnePansFromItsRoot) {
    const Rect view = Container().Parent()->ScreenRect();
    Draw({Recipe(1, {}, {1, 0, 0})}, true);
    // A tree that fits the view sits around its middle. A larger one is pinned by its top right
    // corner, where the root is.
    EXPECT_EQ(Container().Pivot(), Vector2(0.5f));
    EXPECT_LT(glm::distance(Container().ScreenRect().Centre(), view.Centre()), 1);

    test::Craftables chain;
    // Each item needs the next one and one resource, and item 7 has no recipe. That makes seven
    // columns and, as each level adds a row, a root seven rows high, too large for the view.
    for (int id = 1; id <= 6; ++id) chain.push_back(Recipe(id, {{id + 1, 1}}, {1, 0, 0}));
    Draw(chain, true);
    EXPECT_EQ(Container().Pivot(), Vector2(1));
    EXPECT_LT(glm::distance(Container().ScreenRect().Max, view.Max), 1);
    // What shows of a tall tree ends above the cells that the view's edge would cut.
    const Rect shown = Container().Parent()->Object().Get<ui::Mask>()->ScreenClip();
    // Together the two drags ask for more than the tree has left to show, so panning must stop
    // with its lower left corner at the corner of the visible area.
    for (int drag = 0; drag < 2; ++drag) player.Drag(view.Centre(), view.Centre() + Vector2(600, 350));
    EXPECT_LT(glm::distance(Container().ScreenRect().Min, shown.Min), 1);

    // The pointer is off centre on purpose: a zoom about the middle of the view would move the
    // point under it and fail the last check.
    const Vector2 pointer = view.Centre() + Vector2(40, 30);
    const Vector2 under = Container().ScreenToLocal(pointer);
    player.Wheel(pointer, 2);
    EXPECT_GT(Container().Object().LocalScale().x, 1);
    EXPECT_LT(glm::distance(Container().LocalToScreen(under), pointer), 1);
}

TEST_F(RecipeTree, CollapsingAColumnHidesWhatItLeadsTo) {
    Draw({Recipe(1, {{2, 1}}, {1, 0, 0}), Recipe(2, {}, {1, 1, 0})}, true);
    Diagram().layerList[1]->ExpendAll(false);
    player.Step();
    // Unfolded, item 2 spans two rows for its two resources and the root three. Collapsed, item 2
    // shrinks to one row, the root to two, and the third column is gone from the layer list.
    EXPECT_THAT(Layout(), testing::ElementsAre("1*1@0+2", "2*1@0 r0*1@1"));
}

}  // namespace
}  // namespace tavo
