/*
 * Plays the workshop in both orientations, from choosing a recipe through the confirmation and the
 * queue to delivery. Stock and Prepare set up the server's player, the helpers tap through the
 * panels, and the results are read from the widgets, the Hub and the requests the server received.
 * An order needs a craftable chosen first, since Order begins at the Craft button of the diagram.
 * Turning the screen switches between two layouts with panels of their own.
 */
#include <gmock/gmock.h>

#include "base/server_time.h"
#include "engine/ui/controls/dropdown.h"
#include "protocol/messages/town_requests.h"
#include "server/player/preparation.h"
#include "tests/support/either_way_up.h"
#include "tests/support/log_capture.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/ui_manager.h"
#include "town_ui/workshop/crafting_order_adapter.h"

namespace tavo {
namespace {

constexpr int kPlankId = 1;
constexpr int kWheelId = 10;

class Workshop : public test::EitherWayUp {
protected:
    static const IngameUiLayout& Widgets() { return UiManager::Instance()->Widgets(); }

    void Choose(std::string_view text) {
        // The row has to be scrolled into view before it can be tapped. An item also needs its
        // tier opened first, so callers choose "Tier 1" before "Plank".
        player.ScrollToText("Craftables", text);
        player.TapText(text, "Craftables");
    }

    void ChooseAmount(std::string_view amount) {
        player.Tap("AmountDropDown");
        player.TapText(amount);
    }

    // Leaves the confirmation by its accept button, so the stock must cover the amount: with too
    // little, that button can't be tapped.
    void Order(std::string_view amount) {
        player.TapText("Craft", "Diagram");
        ChooseAmount(amount);
        player.Tap("OrderConfirmation/Button Accept");
    }

    /// A rich player's open workshop with ten planks and then five in the queue.
    void QueueTwoPlankOrders() {
        Prepare(server::MakeRich);
        OpenWorkshop();
        Choose("Tier 1");
        Choose("Plank");
        Order("x10");
        Order("x5");
    }

    void Stock(int itemId, int64_t amount) {
        // Replaces the stored amount and doesn't add to it.
        Prepare([=](server::Player& owner) { owner.Inventory.CraftedItems[itemId] = amount; });
    }

    /// Each layout has its own open panels, so only the sizes of this orientation show them.
    void LookAt(std::string_view name) {
        player.ScreenshotAllSizes(fmt::format("{}_{}", name, IsUpright() ? "p" : "l"));
    }
};

TAVO_PLAY_EITHER_WAY_UP(Workshop);

TEST_P(Workshop, ANewPlayerCraftsWhatAQuestAsksForAndDeliversIt) {
    EnterTown();
    const auto quest = Hub().Quests->ActiveQuests.front();
    // Stops the test before front() below could read an empty list.
    ASSERT_EQ(quest->RequiredItems.size(), 1U);
    const auto [itemId, amount] = quest->RequiredItems.front();
    const int64_t coins = ServerPlayer().Wallet.Coins;

    player.Tap("Buttons/Quests");
    player.Tap("Quest/TavoTreeDiagramItem(Clone)");
    // Despite its name, this button leads to crafting: the quests close and the diagram shows the
    // wanted item.
    player.Tap("ItemSelect/PopUp/Content/Button Cancel");
    EXPECT_FALSE(player.SeesWidget("QuestPanel"));
    EXPECT_TRUE(player.Sees(UiManager::Instance()->GetCraftableName(itemId), "Diagram"));
    // Five are made whatever the quest asks, so the quest then reads 5 out of its amount, and the
    // rest stays in the inventory after delivery.
    Order("x5");
    player.WaitForText("Orders: 1/3");
    Skip(Hub().CraftingQ->CraftingOrders.front()->TimeRequired);
    player.WaitForText("Orders: 0/3");

    // On its side, the open workshop has to be closed before going back to the quests.
    if (!IsUpright()) player.Tap("Workshop/Close");
    player.Tap("Buttons/Quests");
    EXPECT_TRUE(player.Sees(fmt::format("5/{}", amount), "Quest"));
    player.Tap("Quest/ButtonDeliver");
    // The coins were read from the server's player, so the Hub's wallet gets up to 2 seconds to
    // show the reward.
    player.WaitUntil([&] { return Hub().LoggedUser->Wallet->Coins >= coins + quest->CoinReward; }, 2);
    EXPECT_EQ(Hub().Inventory->GetItemAmount(itemId), 5 - amount);
    EXPECT_LT(KeshServer::Utilities::GetCurrentTS() - kStartUtc, 120);
}

TEST_P(Workshop, TheConfirmationOffersWhatTheStockAllows) {
    constexpr int kRopeId = 4;
    Stock(kPlankId, 15);
    Stock(kRopeId, 9);
    OpenWorkshop();
    Choose("Tier 2");
    Choose("Wheel");
    player.TapText("Craft", "Diagram");
    EXPECT_EQ(player.Reads("OrderConfirmation/Time"), "00:09");
    EXPECT_EQ(Widgets().AmountDropDown->Options()[1].Text, "x5");
    // Red marks an amount the stock can't cover. It is still offered and can be chosen, but not
    // accepted.
    EXPECT_EQ(Widgets().AmountDropDown->Options()[2].Text, "<color=red>x10</color>");

    player.Tap("AmountDropDown");
    // Time passes with the list open, and the entry must still be there to tap.
    Skip(60);
    player.TapText("x10");
    EXPECT_FALSE(player.CanTap("OrderConfirmation/Button Accept"));
    Skip(60);
    // Ten wheels at 9 seconds each make 90 seconds. The label gives the length of the order, so
    // the skipped minute doesn't lower it.
    EXPECT_EQ(player.Reads("OrderConfirmation/Time"), "01:30");

    // This button orders as many as the stock allows, here 7, which lies between the plain x5 and
    // the red x10.
    player.Tap("OrderConfirmation/Button Cancel");
    player.WaitForText("Orders: 1/3");
    const auto request = server.Requests<KeshServer::CraftingOrderReq>().at(0);
    EXPECT_EQ(request->ItemId, kWheelId);
    EXPECT_EQ(request->Amount, 7);

    player.TapText("Craft", "Diagram");
    EXPECT_EQ(player.Reads("AmountDropDown"), "x10");
    // The seven wheels have used up the stock, so there is no largest amount left to order.
    EXPECT_FALSE(player.CanTap("OrderConfirmation/Button Cancel"));
}

TEST_P(Workshop, AnOrderIsCancelledAndTheNextTakesItsPlace) {
    QueueTwoPlankOrders();
    player.WaitForText("Orders: 2/3");
    CraftingOrderAdapter& queue = *Widgets().CraftingQueueListView;
    // Five planks take 20 seconds, so ten take 40, and 00:37 comes about 3 seconds after the
    // start, inside the limit of 4. The second order still shows its full 00:20 because it hasn't
    // begun.
    player.WaitUntil([&] { return queue.VisibleRows().at(0)->TimeLeft->GetText() == "00:37"; }, 4);
    EXPECT_EQ(queue.VisibleRows().at(1)->TimeLeft->GetText(), "00:20");
    // Only the order being worked on pulses.
    EXPECT_GE(queue.VisibleRows()[0]->PulsingImage->GetColor().A, 0.5f);
    EXPECT_EQ(queue.VisibleRows()[1]->PulsingImage->GetColor().A, 0);

    player.TapText("x10", "Queue");
    player.TapText("Keep it");
    // Backing out of the question must send nothing to the server.
    EXPECT_TRUE(server.Requests<KeshServer::CraftingOrderCancelation>().empty());
    player.TapText("x10", "Queue");
    EXPECT_EQ(player.Reads("OrderCancelation/Details"), "Plank x10");
    player.TapText("Cancel it");
    player.WaitForText("Orders: 1/3");
    EXPECT_TRUE(player.Sees("x5", "Queue"));

    // The five planks begin only when the ten are cancelled, so they need their full 20 seconds.
    Skip(20);
    player.WaitForText("Orders: 0/3");
    EXPECT_TRUE(player.Sees("105", "Craftables"));
}

TEST_P(Workshop, TheTreeLeadsToComponentsAndRemembersItsForm) {
    const auto columns = [] {
        return UiManager::Instance()->CraftDrawer->DiagramLayerContainer().Object().ChildCount();
    };
    OpenWorkshop();
    Choose("Tier 2");
    Choose("Nails");
    EXPECT_EQ(player.Reads("Layers"), "0/1 1 Craft Nails");
    // A tap on the item's own node changes nothing, while a tap on its component below makes that
    // component the chosen item.
    player.TapText("1", "Layers");
    EXPECT_EQ(player.Reads("Layers"), "0/1 1 Craft Nails");
    player.TapText("0/1", "Layers");
    EXPECT_EQ(player.Reads("Layers"), "1 3 Craft Iron Ingot");

    Choose("Nails");
    player.Tap("ShortBlueprints");
    EXPECT_EQ(columns(), 3);
    // The workshop is opened afresh, and the short form must still be on without another tap.
    OpenWorkshop();
    Choose("Tier 2");
    Choose("Nails");
    EXPECT_EQ(columns(), 3);
}

TEST_P(Workshop, CraftingFromThePopUpKeepsTheItemWhileTheWorkshopIsOpen) {
    OpenWorkshop();
    // Called directly, so the wheel is asked for without a quest that needs it.
    UiManager::Instance()->OnQuestItemSelect(kWheelId, 2);
    EXPECT_FALSE(player.CanTap("ItemSelect/Button Accept"));
    player.Tap("ItemSelect/Button Cancel");
    player.Step(2);
    EXPECT_TRUE(player.Sees("Wheel", "Craftables"));
    EXPECT_TRUE(player.Sees("Wheel", "Diagram"));
}

TEST_P(Workshop, APopUpLeftOpenThroughATurnShowsWhatItActsOn) {
    QueueTwoPlankOrders();
    player.TapText("x10", "Queue");
    player.Turn();
    // IsUpright tells how the test began, not how the screen is now. A test begun upright is on
    // its side here, where the workshop opens by its button.
    if (IsUpright()) player.Tap("Buttons/Crafting");
    player.TapText("x5", "Queue");
    player.Turn();
    // The pop-up left open in the first layout was showing x10. After the turn back it must show
    // x5, the order chosen last.
    EXPECT_EQ(player.Reads("OrderCancelation/Details"), "Plank x5");

    player.TapText("Cancel it");
    player.Turn();
    // Cancelling in one layout must close the pop-up in the other as well.
    EXPECT_FALSE(player.SeesWidget("OrderCancelation"));
}

TEST_P(Workshop, WithNothingChosenTheSheetIsQuietlyEmpty) {
    // Made before the workshop opens, so messages from its opening are counted too.
    const test::LogCapture log;
    OpenWorkshop();
    Choose("Tier 1");
    Choose("Plank");
    UiManager::Instance()->OnQuestItemSelect(kWheelId, 2);
    // Closing the pop-up, unlike leaving it for crafting, ends with nothing chosen, and the sheet
    // shows its hint.
    player.Tap("ItemSelect/Close");
    EXPECT_TRUE(player.SeesWidget("Diagram/Hint"));
    EXPECT_EQ(log.Count("Entry not found"), 0);
}

TEST_P(Workshop, FitsEveryScreen) {
    constexpr int kGuildHallId = 7;
    constexpr int kCartId = 18;
    Prepare([](server::Player& owner) {
        server::SetLevel(owner, 10);
        server::AddBuilding(owner, kGuildHallId, {8, 8}, 2);
        server::MakeRich(owner);
    });
    // Comes after MakeRich, so the stock of wheels is exactly 1.
    Stock(kWheelId, 1);
    OpenWorkshop();
    LookAt("workshop_empty");
    Choose("Tier 1");
    Choose("Plank");
    Order("x10");
    Choose("Tier 2");
    Choose("Sail");
    Order("x5");
    UiManager::Instance()->OnCraftableSelect(kCartId, true, 0);
    player.Step(2);
    // Chosen by id and not by scrolling, so the list itself has to bring the active row into
    // place.
    EXPECT_NEAR(player.PointOf("Craftables/Active").y, player.PointOf("Craftables/Viewport").y, 4);
    LookAt("workshop");
    player.Tap("ShortBlueprints");
    LookAt("workshop_full");
    player.TapText("Craft", "Diagram");
    LookAt("order");
    player.Tap("AmountDropDown");
    player.Screenshot(IsUpright() ? "amounts_p" : "amounts_l");
    // Looked for in the list's viewport only, because the queue shows an x10 of its own.
    player.TapText("x10", "Viewport");
    player.Tap("OrderConfirmation/Close");
    player.TapText("x5", "Queue");
    LookAt("cancel");
    player.TapText("Keep it");
    UiManager::Instance()->OnQuestItemSelect(kWheelId, 2);
    LookAt("search_or_craft");
}

}  // namespace
}  // namespace tavo
