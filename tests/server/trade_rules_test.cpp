/*
 * Checks the ways goods change hands: the crafting queue, delivery orders, visiting traders and
 * the market, followed by a simulated player who measures how fast the early levels pass. Orders,
 * visitors and auctions are settled by time, so tests advance the clock to just before and just
 * after the moment that counts. Rich players start from 100'000 coins and 100 planks, and the
 * expected sums are counted from there. Each test has its own server, so nothing carries over.
 */
#include "server/content/world.h"
#include "tests/server/server_test.h"

namespace tavo::server {
namespace {

constexpr int kStoneBlock = 2;
constexpr int kBarrel = 9;
// Multiplied by any price or cost above one this overflows int64_t, so such amounts must be
// refused before the sum is trusted.
constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();

using ServerTradeTest = ServerTest;

TEST_F(ServerTradeTest, OrdersAreCraftedInTurnAndACancelledOneIsRefunded) {
    // A plank takes 4 wood, so the starting 60 are enough for 15 and 16 would need 64.
    ExpectRefused(CraftingOrderReq(kPlank, 16), "Not enough wood");
    ExpectRefused(CraftingOrderReq(kBarrel, 1), "Not enough Plank");
    ExpectRefused(CraftingOrderReq(99, 1), "no such item");
    for (const int64_t amount : {int64_t{0}, int64_t{-1}, kHuge})
        ExpectRefused(CraftingOrderReq(kPlank, amount), "amount");

    const int first = Do(CraftingOrderReq(kPlank, 10)).CraftingQ->CraftingOrders[0]->OrderId;
    Do(CraftingOrderReq(kStoneBlock, 1));
    // Orders run one after another: 40 seconds for ten planks, 5 for the stone block and 8 for two
    // planks.
    EXPECT_EQ(Do(CraftingOrderReq(kPlank, 2)).CraftingQ->CraftingOrders[2]->CompletionTS, kTestEpoch + 40 + 5 + 8);
    ExpectRefused(CraftingOrderReq(kPlank, 1), "queue is full");

    Server.Advance(3);
    const DataUpdate cancelled = Do(CraftingOrderCancelation(first));
    // The order already under way gives back all of its 40 wood; only the 8 for the two planks
    // stay spent.
    EXPECT_EQ(cancelled.Inventory->ResourcesAmount[0], 60 - 8);
    // The remaining orders move up and start from the moment of cancelling, 3 seconds in.
    EXPECT_EQ(cancelled.CraftingQ->CraftingOrders[1]->CompletionTS, kTestEpoch + 3 + 5 + 8);
    ExpectRefused(CraftingOrderCancelation(first), "left the queue");
    // Now 15 seconds in: the block was done at 8, the planks are due at 16. An order is handed
    // over whole, so there is not one plank yet.
    Server.Advance(12);
    EXPECT_EQ(State().Inventory.GetItemAmount(kStoneBlock), 1);
    EXPECT_EQ(State().Inventory.GetItemAmount(kPlank), 0);
    Server.Advance(1);
    EXPECT_EQ(State().Inventory.GetItemAmount(kPlank), 2);
}

TEST_F(ServerTradeTest, ADeliveryPaysOnceAndADailyOrderReturnsTheNextDay) {
    const int first = State().Orders.ActiveQuests[0]->QuestId;
    ExpectRefused(CompleteQuestRequest(first), "Not enough Plank");
    Edit(MakeRich);
    const DataUpdate paid = Do(CompleteQuestRequest(first));
    EXPECT_EQ(paid.LoggedUser->Wallet->Coins, 100'150);
    EXPECT_EQ(paid.LoggedUser->LevelDets->Level, 2);
    EXPECT_EQ(paid.Inventory->GetItemAmount(kPlank), 95);
    // Reaching level 2 through the delivery also raises the hero's skill points.
    EXPECT_EQ(State().Arena.Hero.Skills->TotalPoints, 5);
    ExpectRefused(CompleteQuestRequest(first), "no longer open");

    const auto daily = [this] {
        return FindBy(State().Orders.ActiveQuests, &OrderQuest::Type, OrderQuest::QuestType::Daily);
    };
    Do(CompleteQuestRequest(daily()->QuestId));
    // A completed daily order stays in the list, marked as completed, so it can still be found
    // here but not delivered again.
    ExpectRefused(CompleteQuestRequest(daily()->QuestId), "no longer open");
    Server.Advance(24 * kSecondsPerHour);
    EXPECT_FALSE(daily()->Completed);
}

TEST_F(ServerTradeTest, AVisitorLeavesAfterATradeAndComesBackToFreeGround) {
    const auto camp = [this](int id) {
        return FindBy(AllOf<QuestPlacement>(State().Placements), &QuestPlacement::GameObjectId, id);
    };
    ExpectRefused(CompleteMapQuestRequest(camp(0)->Quest->QuestGuid), "Not enough Dirov");
    // Kept from before the trade, because its guid and position are needed after the visitor has
    // gone.
    const auto hunter = camp(2);
    EXPECT_EQ(Do(CompleteMapQuestRequest(hunter->Quest->QuestGuid)).LoggedUser->Wallet->Coins, 900);
    ExpectRefused(CompleteMapQuestRequest(hunter->Quest->QuestGuid), "moved on");
    // Occupies the old campsite, so the visitor has to settle elsewhere on return.
    Do(BuildRequest(kCottage, 0, hunter->Position, PlacementOrientation::North));
    Server.Advance(180);
    ASSERT_NE(camp(2), nullptr);
    const Vector2Int shift = glm::abs(camp(2)->Position - hunter->Position);
    // At least three tiles apart along one axis is enough for the two spots to be clear of each
    // other.
    EXPECT_GE(std::max(shift.x, shift.y), 3);
}

TEST_F(ServerTradeTest, APurchaseTakesTheCheapestRowsAtThePriceShown) {
    ExpectRefused(PurchaseItemRequest(kPlank, 1, 1), "opens at level 4");
    StartRich(4);
    const auto rows = Do(GetAuctionsReqeust(kPlank, 0)).AuctionData->ViewData->Results.Entries();
    // One more than the cheapest row holds, so the purchase reaches into the second. With rows of
    // 10 at 5 and 20 at 6, that is 11 pieces for 56, and 19 at 6 remain in front.
    const int64_t amount = rows[0].second + 1;
    const int64_t price = rows[0].first * rows[0].second + rows[1].first;
    ExpectRefused(PurchaseItemRequest(kPlank, amount, price - 1), "price has changed");
    ExpectRefused(PurchaseItemRequest(kPlank, kHuge, -1), "not that many");
    // Amount and price agree with each other here, but a negative purchase would pay the buyer.
    ExpectRefused(PurchaseItemRequest(kPlank, -1, -rows[0].first), "how many");

    const DataUpdate bought = Do(PurchaseItemRequest(kPlank, amount, price));
    EXPECT_EQ(bought.LoggedUser->Wallet->Coins, 100'000 - price);
    EXPECT_EQ(bought.Inventory->GetItemAmount(kPlank), 100 + amount);
    EXPECT_EQ(bought.AuctionData->ViewData->Results.Entries()[0], std::pair(rows[1].first, rows[1].second - 1));
}

TEST_F(ServerTradeTest, FairOffersSellAndDearOnesComeBackEachReportedOnce) {
    StartRich(4);
    // The arguments are item, price per piece and amount; this price times two would overflow.
    ExpectRefused(CreateAuctionRequest(kPlank, kHuge, 2), "too high");
    ExpectRefused(CreateAuctionRequest(kPlank, 10, -2), "Choose");
    ExpectRefused(CreateAuctionRequest(kPlank, 10, 101), "Not enough Plank");
    Do(CreateAuctionRequest(kPlank, 15, 10));
    Do(CreateAuctionRequest(kPlank, 16, 20));
    const auto third = Do(CreateAuctionRequest(kPlank, 500, 30)).AuctionData->MyAuctions.back();
    // Offers take their goods out of the inventory at once: 100 - 10 - 20 - 30 = 40, and
    // withdrawing the third returns 30.
    EXPECT_EQ(Do(RemoveAuctionRequest(third->AuctionId)).Inventory->GetItemAmount(kPlank), 70);

    Server.Advance(90);
    const auto market = Do(GetUserAuctionsRequest()).AuctionData;
    ASSERT_EQ(market->MyResults.size(), 1u);
    EXPECT_NE(market->MyResults[0]->BoughtBy, nullptr);
    // Ten planks at 15 bring 150 coins. The offer at 16 finds no buyer.
    EXPECT_EQ(State().Wallet.Coins, 100'150);
    // Asking for the results hands them over, so a second request has none to report.
    EXPECT_FALSE(Do(GetUserAuctionsRequest()).AuctionData->MyResults.IsPresent());

    Server.Advance(12 * kSecondsPerHour);
    EXPECT_TRUE(Do(GetUserAuctionsRequest()).AuctionData->MyResults.at(0)->Expired);
    // The 20 unsold planks are back; only the ten sold ones are missing from the 100.
    EXPECT_EQ(State().Inventory.GetItemAmount(kPlank), 90);
}

/// A player who looks at the game every five seconds, delivers what they can and crafts what is missing.
class ServerPacingTest : public ServerTest {
protected:
    // Counts from kTestEpoch, not from the call, so a later call includes the time of earlier
    // ones. The limit of one hour ends the loop if the level is never reached.
    int64_t SecondsUntilLevel(int level) {
        while (State().Level.Level < level && Server.Now() < kTestEpoch + kSecondsPerHour) {
            for (const auto& order : State().Orders.ActiveQuests) {
                if (order->Type != OrderQuest::QuestType::Personal) continue;
                // Uses Send because a refusal is an expected answer here: it means that goods are
                // missing and must be crafted.
                if (!Send(CompleteQuestRequest(order->QuestId))->IsError()) continue;
                for (const auto& [id, amount] : order->RequiredItems) Craft(id, amount);
            }
            Server.Advance(5);
        }
        return Server.Now() - kTestEpoch;
    }

private:
    // Orders the missing parts first, by calling itself, and then the item. For 5 wanted and 2 in
    // stock it asks for 3, and a part needed four times over is wanted 12 times. The last request
    // may be refused while parts are still in the making; the next look, five seconds on, tries
    // again.
    void Craft(int id, int64_t amount) {
        const PlayerState state = State();
        const int64_t missing = amount - state.Inventory.GetItemAmount(id);
        // An order already in the queue counts as enough, or each look would add another.
        if (missing <= 0 || FindBy(state.Crafting.CraftingOrders, &CraftingOrder::CraftableId, id)) return;
        for (const auto& part : FindBy(craftables_, &CraftableItem::CraftableId, id)->RequiredComponents) {
            Craft(part->RequiredItemId, part->AmountRequired * missing);
        }
        Send(CraftingOrderReq(id, missing));
    }

    // Initialised before SetUp runs but after the base class has built Server, so it signs in by
    // itself to obtain the list.
    List<CraftableItem> craftables_ = Do(AuthRequest(kToken, 1)).AvailiableCraftables;
};

TEST_F(ServerPacingTest, TheFirstQuestTakesUnderTwoMinutesAndTheMarketAboutTen) {
    EXPECT_LT(SecondsUntilLevel(2), 120);
    // Continues in the same game, so the result is the whole time from the start to level 4.
    const int64_t market = SecondsUntilLevel(4);
    RecordProperty("seconds_to_market", static_cast<int>(market));
    EXPECT_THAT(market, testing::AllOf(testing::Gt(7 * 60), testing::Lt(12 * 60)));
}

}  // namespace
}  // namespace tavo::server
