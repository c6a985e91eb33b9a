/*
 * Checks how a catalogue of prefabs is searched by id, stepped through with a cursor that wraps,
 * and drawn from at random. The tests share a fixture with three entries, two of them under the
 * same id, and compare pointers straight into its list.
 */
#include "arena/battle/dresser/equipment_prefab_holder.h"

#include <set>

#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class EquipmentCatalogueTest : public test::EngineTest {
protected:
    EquipmentCatalogueTest() { catalogue.Items = {{{7}}, {{8}}, {{7}}}; }

    ArmorPrefabHolder catalogue;
};

TEST_F(EquipmentCatalogueTest, FindsTheFirstEntryOfAnIdAndAnswersAnUnknownOneWithNone) {
    EXPECT_EQ(catalogue.GetItem(7), &catalogue.Items[0]);
    EXPECT_EQ(catalogue.GetItemAndIndex(8).value().Index, 1);

    // An unknown id still gives a value, holding a null item and index -1, so callers have to look
    // at the item as well.
    const auto unknown = catalogue.GetItemAndIndex(9);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Item, nullptr);
    EXPECT_EQ(unknown->Index, -1);
    EXPECT_EQ(catalogue.InnerIndex, -1);
}

TEST_F(EquipmentCatalogueTest, StepsFromItsCursorAndWraps) {
    // With no entry chosen, a step back lands on 1 and not on the last entry: (-1 - 1 + 3) % 3 =
    // 1.
    for (const auto& [cursor, next, index] :
         {std::tuple{2, true, 0}, {0, false, 2}, {0, true, 1}, {-1, true, 0}, {-1, false, 1}}) {
        catalogue.InnerIndex = cursor;
        EXPECT_EQ(catalogue.ChangeItem(next).value().Item, &catalogue.Items[index]) << cursor << ", " << next;
        EXPECT_EQ(catalogue.InnerIndex, index);
    }
}

TEST_F(EquipmentCatalogueTest, DrawsEveryEntryAndHasNoneToGiveOutsideItsList) {
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(catalogue.GetRandomItem().value().Index);
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));
    EXPECT_FALSE(catalogue.GetItemByIndex(3));
    EXPECT_FALSE(catalogue.GetItemByIndex(-1));

    WeaponPrefabHolder empty;
    EXPECT_FALSE(empty.ChangeItem(true));
    EXPECT_FALSE(empty.GetRandomItem());

    HelmetPrefabHolder helmets;
    helmets.Items.emplace_back();
    EXPECT_FALSE(helmets.GetItemAndIndex(0));
}

}  // namespace
}  // namespace tavo
