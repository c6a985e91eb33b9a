/*
 * Tests the workshop's craftable list through the real town screen, and the sums of base resources
 * as plain functions. The list tests feed recipes to SetItems, fold or unfold tiers by taps and
 * calls, then compare the row ids or the texts of the visible rows. The tests of resources need no
 * scene.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"
#include "tests/town_ui/workshop/recipes.h"
#include "town_ui/craftable_list/craftable_item_extensions.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using test::Recipe;
using testing::ElementsAre;

class CraftableTiers : public test::GameFixture {
protected:
    CraftableTiers() {
        EnterTown();
        player.Tap("Buttons/Crafting");
        List().ShownItems.clear();
    }

    static CraftableListAdapter& List() { return *UiManager::Instance()->Widgets().CraftableListView; }

    // Tier headers appear among the ids as negative numbers: -2 is tier 2 folded, -102 would be
    // tier 2 unfolded. Tiers come in the order in which the items first name them.
    static std::vector<int> RowIds() {
        std::vector<int> ids;
        for (const auto& row : List().Data) ids.push_back(row->CraftableId);
        return ids;
    }

    static auto OfTier(int id, int tier) { return Recipe(id, {}, {1, 0, 0}, tier); }
};

TEST_F(CraftableTiers, FoldAndKeepTheirStateWhenANewTierComes) {
    List().SetItems({}, true);
    test::Craftables items{OfTier(5, 2), OfTier(7, 1), OfTier(6, 2), OfTier(3, 1)};
    List().SetItems(items, true);
    EXPECT_THAT(RowIds(), ElementsAre(-2, -1));
    player.TapText("Tier 1");
    EXPECT_THAT(RowIds(), ElementsAre(-2, -101, 7, 3));

    items.push_back(OfTier(8, 3));
    items.push_back(OfTier(9, 1));
    List().SetItems(items, true);
    EXPECT_THAT(RowIds(), ElementsAre(-2, -101, 7, 3, -3));
    // An unknown id such as 404 changes nothing. Scrolling to 9 adds it to the open tier 1, and
    // scrolling to 8 unfolds tier 3, turning -3 into -103.
    List().ScrollToSelectedItem(404);
    List().ScrollToSelectedItem(9);
    List().ScrollToSelectedItem(8);
    EXPECT_THAT(RowIds(), ElementsAre(-2, -101, 7, 3, 9, -103, 8));
    player.Step(2);
    EXPECT_TRUE(player.Sees("Item 8"));

    List().OnTierClicked(*List().ShownItems[1]);
    EXPECT_THAT(RowIds(), ElementsAre(-2, -1, -103, 8));
}

TEST_F(CraftableTiers, DimOnlyInTheWorkshopWhatCannotBeCrafted) {
    // Item 2 needs a component 77 that is not in stock, so its title is drawn at alpha 50 instead
    // of ff.
    const test::Craftables items{OfTier(1, 1), Recipe(2, {{77, 1}})};
    items[1]->TimeToCraft = 3600;
    List().SetItems(items, true);
    player.TapText("Tier 1");
    EXPECT_EQ(List().VisibleRows()[1]->Title->GetText(), "<color=#ffffffff>Item 1</color>");
    EXPECT_EQ(List().VisibleRows()[2]->Title->GetText(), "<color=#ffffff50>Item 2</color>");
    EXPECT_EQ(List().VisibleRows()[2]->TimeToBuilt->GetText(), "01:00:00");
    List().SetItems(items, false);
    EXPECT_EQ(List().VisibleRows()[2]->Title->GetText(), "<color=#ffffffff>Item 2</color>");
}

TEST(BaseResources, AddUpComponentsUntilOneIsUnknownOrLeadsBack) {
    using namespace KeshServer::CraftableItemExtensions;
    const test::Craftables items{Recipe(1, {}, {4, 0, 1}), Recipe(2, {{1, 3}}, {0, 2, 0}), Recipe(3, {{2, 2}, {1, 1}}),
                                 Recipe(4, {{1, 1}, {99, 1}, {2, 1}}), Recipe(5, {{1, 2}, {5, 1}})};
    // Item 2 costs 3 * (4, 0, 1) + (0, 2, 0) = (12, 2, 3). Twice that plus one item 1 gives (28,
    // 4, 7), 39 in total.
    EXPECT_THAT(GetBaseResources(*items[2], items), ElementsAre(28, 4, 7));
    EXPECT_EQ(GetTotalBaseResources(*items[2], items), 39);
    // The sum stops at the unknown 99, so item 2 after it is not counted. Item 5 likewise stops
    // where it needs itself, keeping 2 * (4, 0, 1).
    EXPECT_THAT(GetBaseResources(*items[3], items), ElementsAre(4, 0, 1));
    EXPECT_THAT(GetBaseResources(*items[4], items), ElementsAre(8, 0, 2));
}

}  // namespace
}  // namespace tavo
