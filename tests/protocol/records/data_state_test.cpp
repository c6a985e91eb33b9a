/*
 * Checks how DataState folds successive updates into its current state and what it reports in
 * DataDiff each time. The tests append wire texts, usually one to fill the state and a second to
 * change it, and then read the diff, which compares the latest append with the state before it.
 * The lists are compared in order, so the order of the records within a text matters.
 */
#include "protocol/state/data_state.h"

#include <gmock/gmock.h>

#include "tests/protocol/records/from_wire.h"

namespace tavo::KeshServer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DataStateTest : public testing::Test {
protected:
    void Append(std::string_view text) { state.AppendData(test::FromWire<DataUpdate>(text)); }

    // Going through std::invoke lets `key` be a lambda or a pointer to a member such as
    // &CraftingOrder::OrderId.
    template <class Record, class Key>
    static std::vector<int> Keys(const List<Record>& records, Key key) {
        std::vector<int> keys;
        for (const auto& record : records) keys.push_back(std::invoke(key, *record));
        return keys;
    }

    static std::vector<int> Xs(const auto& records) {
        return Keys(records, [](const auto& record) { return record.Position.x; });
    }

    DataState state;
    // Refers into `state`, so it shows the newest diff after each Append without being fetched
    // again.
    const DataUpdateDiff& diff = state.DataDiff;
};

TEST_F(DataStateTest, AnAbsentPartStaysAndAnEmptyOneReplaces) {
    Append(R"({"Map":{"MapSeg":[{}]},"AvaBui":[{}],"AvaCra":[{}],"AucDat":{}})");
    const auto map = state.Map;
    Append(R"({"AvaCra":[]})");
    // The same object must survive a text without a Map, whereas the empty list for craftables is
    // present and clears them.
    EXPECT_EQ(state.Map, map);
    EXPECT_NE(state.AuctionData, nullptr);
    EXPECT_EQ(state.AvailiableBuildings.size(), 1u);
    EXPECT_THAT(state.AvailiableCraftables, IsEmpty());
    EXPECT_THAT(diff.MapDiff.NewSegments, IsEmpty());
}

TEST_F(DataStateTest, ATurnedBuildingIsNewAndAMovedOneAlsoRemoved) {
    Append(
        R"({"Map":{"MapSeg":[{"Pos":{"x":1}},{"Pos":{"x":2}}],"MapPla":[{"$type":"Building","Pos":{"x":1}},)"
        R"({"$type":"Building","Pos":{"x":2}},{"$type":"Building","Pos":{"x":3}},{"$type":"Tree","Pos":{"x":4}}]}})");
    EXPECT_THAT(Xs(diff.MapDiff.NewBuildings), ElementsAre(1, 2, 3));

    // Segment (2,0) is known and (1,1) is new, as y counts too. The building at 1 is unchanged;
    // the one at 2 is turned, so new but not removed; the one at 3 is gone and 9 appears. The tree
    // and the lake count as placements but not as buildings.
    Append(
        R"({"Map":{"MapSeg":[{"Pos":{"x":2}},{"Pos":{"x":1,"y":1}}],"MapPla":[{"$type":"Building","Pos":{"x":1}},)"
        R"({"$type":"Building","Pos":{"x":9}},{"$type":"Building","Ori":2,"Pos":{"x":2}},{"$type":"Lake","Pos":{"x":5}}]}})");
    EXPECT_THAT(Xs(diff.MapDiff.NewSegments), ElementsAre(1));
    EXPECT_THAT(Xs(diff.MapDiff.NewPlacements), ElementsAre(9, 2, 5));
    EXPECT_THAT(Xs(diff.MapDiff.NewBuildings), ElementsAre(9, 2));
    EXPECT_THAT(Xs(diff.MapDiff.RemovedPlacements), ElementsAre(3, 4));
    EXPECT_THAT(Xs(diff.MapDiff.RemovedBuildings), ElementsAre(3));
}

TEST_F(DataStateTest, InventoryChanges) {
    Append(R"({"Inv":{"ResAmo":[5,6],"ResLim":[10,10,10],"DirCry":9,"CraIte":{"1":4,"2":4}}})");
    EXPECT_THAT(diff.InventoryDiff.ResourcesDiff, ElementsAre(5, 6, 0));
    // The first inventory brings 9 crystals and still reports no change; the next goes from 9 to 7
    // and gives -2.
    EXPECT_EQ(diff.InventoryDiff.DirovCrystalsDiff, 0);

    Append(R"({"Inv":{"ResAmo":[1,-9223372036854775808,3,4],"ResLim":[20],"DirCry":7,"CraIte":{"3":1,"1":2}}})");
    // 1 - 5 is -4, the second difference stops at INT64_MIN where it would overflow, and the
    // fourth amount is not reported. Limits that the text leaves out count as 0, hence -10.
    EXPECT_THAT(diff.InventoryDiff.ResourcesDiff, ElementsAre(-4, INT64_MIN, 3));
    EXPECT_THAT(diff.InventoryDiff.ResourcesLimitDiff, ElementsAre(10, -10, -10));
    EXPECT_EQ(diff.InventoryDiff.DirovCrystalsDiff, -2);
    // Item 2 is gone from the new text and is not listed.
    EXPECT_THAT(diff.InventoryDiff.CraftedItemsChange.Entries(), ElementsAre(Pair(3, 1), Pair(1, -2)));
}

TEST_F(DataStateTest, UserChanges) {
    const auto changes = [&] {
        const LoggedUserDiff& user = diff.UserDiff;
        return std::vector<int64_t>{user.MoneyCurrencyDiff, user.TokenCurrencyDiff, user.LevelDiff, user.ExpInLevelDiff,
                                    user.ExpReqDiff};
    };
    state.AppendData(test::FromWire<std::shared_ptr<User>>(
        R"({"Wal":{"Coi":100,"Dia":5},"LevDet":{"Lev":2,"ExpInLev":30,"ExpNee":50}})"));
    EXPECT_THAT(changes(), ElementsAre(100, 5, 2, 30, 50));
    Append(R"({"LogUse":{"LevDet":{"Lev":3,"ExpInLev":10,"ExpNee":90}}})");
    // No wallet in this text counts as an empty one, hence -100 and -5. The rest are plain
    // differences, such as 10 - 30 = -20.
    EXPECT_THAT(changes(), ElementsAre(-100, -5, 1, -20, 40));
}

TEST_F(DataStateTest, OrderAndQuestChanges) {
    Append(
        R"({"Cra":{"CraOrd":[{"OrdId":1},{"OrdId":2}]},"Que":{"ActQue":[{"QueId":1,"Com":true},{"QueId":2},{"QueId":3}]}})");
    EXPECT_THAT(diff.OrderQDiff.CompletedOrderQuests, IsEmpty());

    // Quest 1 was complete before and is not reported again, 2 becomes complete, and 4 arrives
    // complete but counts just as new.
    Append(R"({"Cra":{"CraOrd":[{"OrdId":2},{"OrdId":3}]},)"
           R"("Que":{"ActQue":[{"QueId":1,"Com":true},{"QueId":2,"Com":true},{"QueId":4,"Com":true}]}})");
    EXPECT_THAT(Keys(diff.CraftingQDiff.NewCraftingOrders, &CraftingOrder::OrderId), ElementsAre(3));
    EXPECT_THAT(Keys(diff.CraftingQDiff.RemovedCraftingOrders, &CraftingOrder::OrderId), ElementsAre(1));
    EXPECT_THAT(Keys(diff.OrderQDiff.NewOrderQuests, &OrderQuest::QuestId), ElementsAre(4));
    EXPECT_THAT(Keys(diff.OrderQDiff.CompletedOrderQuests, &OrderQuest::QuestId), ElementsAre(2));
    EXPECT_THAT(Keys(diff.OrderQDiff.RemovedOrderQuests, &OrderQuest::QuestId), ElementsAre(3));
}

}  // namespace
}  // namespace tavo::KeshServer
