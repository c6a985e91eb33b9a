/*
 * Plays the order list and the visitors on the map against a server that the tests can edit, hold
 * back and make refuse. State is planted in the saved player with Prepare, before the town opens
 * or while it is open, and the widgets are then expected to follow. Checks compare three sides:
 * what the screen reads, what the client's hub holds and which requests or log lines came out of
 * it. QuestLooks borrows the helpers of Quests but runs with the single value Landscape, as its
 * tests go through the sizes themselves.
 */
#include "protocol/messages/town_requests.h"
#include "tests/support/either_way_up.h"
#include "tests/support/log_capture.h"
#include "tests/support/town_view.h"
#include "town/quests/quest_placement_behaviour.h"
#include "town_ui/quests/quest_list_adapter.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/countdown.h"

namespace tavo {
namespace {

using KeshServer::MapQuest;
using KeshServer::OrderQuest;
using testing::HasSubstr;

class Quests : public test::EitherWayUp {
protected:
    static constexpr int kPlankId = 1;
    static constexpr float kCameraHeight = 10;

    // Puts the order ahead of those already saved, where FirstOrder looks for it, under a fresh id
    // whatever id the caller set. `planks` replaces the stock and is not added to it, so with
    // several calls the last one decides.
    void GiveOrder(OrderQuest order, int64_t planks) {
        Prepare([&](server::Player& saved) {
            order.QuestId = saved.NewId();
            saved.Orders.ActiveQuests.insert(saved.Orders.ActiveQuests.begin(), std::make_shared<OrderQuest>(order));
            saved.Inventory.CraftedItems[kPlankId] = planks;
        });
    }

    // Looks the row up anew at each call, so a caller sees what the list holds now. The list must
    // be open with at least one visible row.
    static QuestItemViewsHolder& FirstOrder() {
        return *UiManager::Instance()->Widgets().QuestListView->VisibleRows().at(0);
    }

    /// Brings the visitor with that trade into view and taps it.
    std::shared_ptr<MapQuest> Visit(MapQuest::QuestType trade) {
        for (const auto* visitor : FindComponents<QuestPlacementBehaviour>()) {
            if (visitor->QuestData.Quest->Type != trade) continue;
            const Vector3 place = visitor->Object().Position();
            // The camera has to stand over the visitor first, because the tap is aimed at a point
            // in the world and must land on the screen.
            test::LookAt(player, {place.x, place.z}, kCameraHeight);
            player.TapWorld(place);
            player.Step(2);
            // Sharing ownership keeps the quest readable after the visitor has been paid, when its
            // coins are still compared.
            return visitor->QuestData.Quest;
        }
        // Throwing instead of returning null lets callers use the result without a check.
        throw test::PlayError("No visitor offers that trade");
    }

    void SetDirov(int64_t crystals) {
        Prepare([crystals](server::Player& saved) { saved.Inventory.DirovCrystals = crystals; });
    }
};

/// These look at every screen size themselves.
class QuestLooks : public Quests {};

TEST_P(Quests, AnOrderIsDeliveredOnceItsItemsAreThere) {
    const test::LogCapture log;
    // The time left is 30 h, 5 min and 30 s. The spare 30 seconds let the test read "30:05:"
    // although some time passes before the list is open.
    GiveOrder({.Type = OrderQuest::QuestType::Daily,
               .CoinReward = 200,
               .ExperienceReward = 15,
               .AvailableUntil = kStartUtc + 30 * 3600 + 5 * 60 + 30,
               .RequiredItems = {{kPlankId, 5}}},
              3);
    EnterTown();
    player.Tap("Buttons/Quests");
    EXPECT_THAT(player.Reads("Orders/Quest"),
                testing::AllOf(HasSubstr("Daily"), HasSubstr("3/5"), HasSubstr("30:05:")));
    EXPECT_EQ(FirstOrder().RewardsText->GetText(), fmt::format("15 xp\n200{}\n", UiManager::GoldSprite));
    EXPECT_FALSE(FirstOrder().DeliverButton->IsInteractable());
    const std::string timeLeft = FirstOrder().CountDownText->GetText();
    // More than a second, so that the seconds shown must change. The texts are compared as
    // strings, which works as long as both have the same number of digits.
    player.Wait(1.2f);
    EXPECT_LT(FirstOrder().CountDownText->GetText(), timeLeft);

    player.TapText("3/5");
    EXPECT_TRUE(player.Sees("Plank", "ItemSelect"));
    // Five are needed and three are there, so the amount offered for crafting is the missing 2.
    EXPECT_EQ(UiManager::Instance()->CraftableAmountAH, 2);
    player.Tap("ItemSelect/Close");

    Prepare([](server::Player& saved) { saved.Inventory.CraftedItems[kPlankId] = 5; });
    player.WaitForText("5/5");
    const int64_t coins = ServerPlayer().Wallet.Coins;
    // Holding the reply opens a gap between the press and the answer, in which the button must
    // already be off. Without it the reply could arrive before the check.
    server.Intercept([](server::Exchange& exchange) { exchange.Held = true; });
    player.Tap(FirstOrder().DeliverButton->Object());
    EXPECT_FALSE(FirstOrder().DeliverButton->IsInteractable());
    player.Step(2);
    server.ReleaseHeldReplies();
    // The row disappears only after the reply, so the wallet is compared after this wait.
    player.WaitUntil([&] { return !player.Sees("Daily"); });
    EXPECT_EQ(Hub().LoggedUser->Wallet->Coins, coins + 200);
    EXPECT_FALSE(FirstOrder().CountDown->IsActive());
    // One request and one log line show that the single press was not sent twice.
    EXPECT_EQ(server.Requests<KeshServer::CompleteQuestRequest>().size(), 1u);
    EXPECT_EQ(log.Count("CompleteOrderQuest"), 1);
}

TEST_P(Quests, ALongOrderScrollsAndItsCellsOutlastMessages) {
    // Only planks are stocked, so the fifth item starts at 0/9 and lies far enough down to need
    // scrolling.
    GiveOrder({.AvailableUntil = kNoExpiry, .RequiredItems = {{kPlankId, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}}}, 3);
    EnterTown();
    player.Tap("Buttons/Quests");
    player.ScrollToText("Quest/Goods", "0/9");

    // A message between the press and the release must leave the cell under the finger.
    const Ref<SceneObject> cell = FirstOrder().ItemHolder->Child(4);
    Prepare([](server::Player& saved) { saved.Inventory.CraftedItems[5] = 2; });
    player.WaitForText("2/9");
    ASSERT_TRUE(cell);
    player.TapText("2/9");
    // Nine needed less the two that the message brought leaves 7.
    EXPECT_EQ(UiManager::Instance()->CraftableAmountAH, 7);

    player.Tap("ItemSelect/Close");
    player.Tap("QuestPanel/Close");
    EXPECT_FALSE(player.SeesWidget("QuestPanel"));
}

TEST_P(Quests, AVisitorIsPaidOnlyWithEnoughDirovAndOnlyOnce) {
    const test::LogCapture log;
    SetDirov(0);
    EnterTown();
    const auto quest = Visit(MapQuest::QuestType::DirovToGold);
    EXPECT_TRUE(player.Sees(std::to_string(quest->Coins), "Map Quest/Rewards"));
    EXPECT_FALSE(player.CanTap("PayTribute"));
    player.Screenshot("map_quest_short_" + Orientation());

    // Exactly the price, so the balance must end at zero after one payment and a second one could
    // not be covered.
    SetDirov(quest->Tokens);
    // Going to another visitor and back opens the panel afresh with the new balance.
    Visit(MapQuest::QuestType::DirovToDiamonds);
    Visit(MapQuest::QuestType::DirovToGold);
    // The refusal is held as well, so the button can be checked while the answer is still on its
    // way.
    server.Intercept([](server::Exchange& exchange) {
        exchange.Refuse("Come back tomorrow");
        exchange.Held = true;
    });
    player.Tap("PayTribute");
    player.Step(2);
    EXPECT_FALSE(player.CanTap("PayTribute"));
    // Cleared before the release, so that the second press is answered normally. The refusal
    // already held is still delivered.
    server.Intercept({});
    server.ReleaseHeldReplies();
    player.WaitForText("Come back tomorrow");

    const int64_t coins = ServerPlayer().Wallet.Coins;
    player.Tap("PayTribute");
    player.WaitUntil([&] { return !player.SeesWidget("PayTribute"); });
    EXPECT_EQ(Hub().LoggedUser->Wallet->Coins, coins + quest->Coins);
    EXPECT_EQ(Hub().Inventory->DirovCrystals, 0);
    // The refused attempt must not be counted, so only the second press leaves a line.
    EXPECT_EQ(log.Count("Analytics: CompleteMapQuest"), 1);
}

TEST_P(QuestLooks, AVisitorsWaresShowTheirAmountsAndLeadToSearchOrCraft) {
    EnterTown();
    const auto quest = Visit(MapQuest::QuestType::DirovToItems);
    const auto [itemId, amount] = quest->Items.front();
    EXPECT_EQ(player.Reads("Map Quest/Rewards/Amount"), std::to_string(amount));
    player.ScreenshotAllSizes("map_quest");
    const Vector2 start = player.PointOf("Map Quest/Bubble");
    // The drag goes 140 to the left. The bubble belongs to a place in the town, so it has to move
    // left with the view.
    player.Drag({200, 200}, {60, 420});
    player.Screenshot("map_quest_below");
    EXPECT_LT(player.PointOf("Map Quest/Bubble").x, start.x);
    player.Tap("Map Quest/Rewards/Button");
    EXPECT_TRUE(player.Sees(UiManager::Instance()->GetCraftableName(itemId), "ItemSelect"));
}

TEST_P(QuestLooks, TheListFitsEveryScreen) {
    Prepare([](server::Player& saved) { SetLevel(saved, 100); });
    GiveOrder({.Type = OrderQuest::QuestType::Weekly,
               .CoinReward = 12'000,
               .TokensReward = 15,
               .ExperienceReward = 1'500,
               .AvailableUntil = kStartUtc + 160 * 3600,
               .RequiredItems = {{kPlankId, 120}, {13, 4}, {20, 1}}},
              340);
    // Given second, this order stands before the weekly one. It repeats 340 because each call
    // overwrites the stock of planks.
    GiveOrder({.Type = OrderQuest::QuestType::Daily,
               .CoinReward = 900,
               .AvailableUntil = kStartUtc + 3000,
               .RequiredItems = {{kPlankId, 8}}},
              340);
    EnterTown();
    player.Tap("Buttons/Quests");
    EXPECT_TRUE(player.Sees("1,500xp→"));
    player.Turn();
    player.Tap("Buttons/Quests");
    player.ScreenshotAllSizes("quests");
}

TAVO_PLAY_EITHER_WAY_UP(Quests);
INSTANTIATE_TEST_SUITE_P(, QuestLooks, testing::Values("Landscape"));

}  // namespace
}  // namespace tavo
