/*
 * Plays the market panel from the player's taps down to the server's wallet and stocks: buying
 * across price rows, selling, withdrawing offers and the badges for finished sales. The fixture's
 * constructor prepares a saved player and a book of plank offers; a test may prepare more, then
 * calls EnterTown, and OpenOn or Choose picks the item that both forms work on. Outcomes are read
 * from the widgets through Shown, from the client through Hub and from the server through
 * ServerPlayer.
 */
#include "core/storage/auction_results.h"
#include "engine/ui/controls/text_input.h"
#include "protocol/messages/market_requests.h"
#include "tests/support/either_way_up.h"
#include "tests/support/log_capture.h"
#include "town_ui/market/auction_house_results.h"
#include "town_ui/market/user_auction_results_adapter.h"
#include "town_ui/market/user_auctions_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

using KeshServer::Auction;
using KeshServer::AuctionResult;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Market : public test::EitherWayUp {
protected:
    static constexpr int kPlankId = 1;

    Market() {
        Prepare([](server::Player& saved) {
            SetLevel(saved, 4);
            saved.Wallet.Coins = 200;
            saved.Inventory.CraftedItems[kPlankId] = 20;
        });
        OfferPlanks({{10, 5}, {12, 3}, {15, 10}});
    }

    // Replaces the whole plank book, keyed by price: {10, 5} is five planks at 10 coins each.
    // Called after EnterTown, it changes the server's side while the open panel still shows the
    // old book.
    void OfferPlanks(const KeshServer::Dictionary<int64_t, int64_t>& offers) {
        Prepare([&](server::Player& saved) { saved.Market.Stocks[kPlankId] = {saved.Now, offers}; });
    }

    void OpenOn(std::string_view item) {
        player.Tap("Buttons/Market");
        Choose(item);
    }

    // The tier is tapped just when the item is not in sight, so a second choice in an open list
    // leaves the header alone. The step before each tap lets the rows opened by the previous one
    // appear; with no match, at(0) throws.
    void Choose(std::string_view item) {
        const auto tapRow = [this](std::string_view title) {
            player.Step();
            player.Tap(*test::ObjectsShowing(title, "AHPanel").at(0)->Parent());
        };
        if (!player.Sees(item, "AHPanel")) tapRow("Tier 1");
        tapRow(item);
        player.Step(3);
    }

    static const IngameUiLayout& Shown() { return UiManager::Instance()->Widgets(); }
    // Drops the markup that GetText keeps: a total beyond the wallet reads "236" here but begins
    // with a colour tag there.
    static std::string Plain(const Ref<ui::Text>& label) { return label->PlainText(); }

    static int RowsHighlighted() {
        const auto lit = [](const AHResultViewHolder* row) { return IsOpen(row->HightlightedImage); };
        return static_cast<int>(std::ranges::count_if(Shown().AHResultsListView->VisibleRows(), lit));
    }

    // Needs the panel open with an item chosen, so OpenOn comes first. The closing steps let the
    // offer take effect before callers read the inventory.
    void Sell(std::string_view amount, std::string_view price) {
        player.Tap("SellTab");
        player.Fill("SellForm/Amount", amount);
        player.Fill("SellForm/Price", price);
        player.Tap("SellForm/Sell");
        player.Step(2);
    }
};

/// For what does not depend on the orientation, or turns the screen itself.
class MarketRules : public Market {};

TEST_P(Market, TheSellTabFollowsTheChosenItem) {
    EnterTown();
    OpenOn("Plank");
    player.Tap("SellTab");
    player.Fill("SellForm/Amount", "12");
    player.Fill("SellForm/Price", "9");
    Choose("Stone Block");
    EXPECT_EQ(Shown().AHSellAmountField->GetText(), "0");
    EXPECT_FALSE(player.CanTap("SellForm/Sell"));

    UiManager& manager = *UiManager::Instance();
    // Whether or not the cancelled pop-up leaves the plank chosen, the sell picture has to agree
    // with SelectedItemToCraft; -1 is the id used for nothing chosen.
    manager.OnQuestItemSelect(kPlankId, 0);
    player.Tap("ItemSelect/Button Cancel");
    manager.ShowHideWindow(GamePanel::AuctionHousePanel);
    const int sold = manager.SelectedItemToCraft ? kPlankId : -1;
    EXPECT_EQ(Shown().AHSellItemImage->GetSprite(), manager.CraftablesSO.GetCraftableById(sold));
}

TEST_P(Market, TheAmountToBuyIsPricedAcrossTheRowsAndBought) {
    const test::LogCapture log;
    EnterTown();
    OpenOn("Plank");
    EXPECT_EQ(Plain(Shown().AHTotalAmount), "18");

    struct Case {
        const char* Typed;
        const char* Amount;
        const char* Each;
        const char* Total;
        int Rows;
        bool CanBuy;
    };
    // Amounts are filled from the cheapest row up, and the unit price is total by amount, rounded
    // down. 25 is cut to the 18 on offer: 5 × 10 + 3 × 12 + 10 × 15 = 236, and 236 / 18 gives 13.
    // 7 costs 50 + 2 × 12 = 74, or 10 each. The 7 has to stay last, since the tap after the loop
    // buys what the form then holds.
    for (const Case& c : {Case{"25", "18", "13", "236", 3, false}, Case{"0", "0", "-", "0", 0, false},
                          Case{"5", "5", "10", "50", 1, true}, Case{"7", "7", "10", "74", 2, true}}) {
        SCOPED_TRACE(c.Typed);
        player.Fill("BuyForm/Amount", c.Typed);
        EXPECT_EQ(Shown().AHBuyInputField->GetText(), c.Amount);
        EXPECT_EQ(Plain(Shown().AHPricePerUnit), c.Each);
        EXPECT_EQ(Plain(Shown().AHTotalPrice), c.Total);
        EXPECT_EQ(RowsHighlighted(), c.Rows);
        EXPECT_EQ(player.CanTap("BuyForm/Buy"), c.CanBuy);
        EXPECT_EQ(Shown().AHTotalPrice->GetText().starts_with("<color=red>"), c.Rows > 0 && !c.CanBuy);
    }

    player.Tap("BuyForm/Buy");
    player.WaitUntil([] { return Hub().Inventory->GetItemAmount(kPlankId) == 27; });
    EXPECT_EQ(Hub().LoggedUser->Wallet->Coins, 200 - 74);
    // Seven planks use up the row at 10 and two of the three at 12. The single search in the log
    // shows that the book was updated without a second one.
    EXPECT_THAT(Shown().AHResultsListView->Data, ElementsAre(PriceRow{12, 1}, PriceRow{15, 10}));
    EXPECT_EQ(Plain(Shown().AHTotalAmount), "11");
    EXPECT_FALSE(player.CanTap("BuyForm/Buy"));
    EXPECT_EQ(log.Count("SearchAuction CraftableID=1"), 1);
    EXPECT_EQ(log.Count("BuyAuction"), 1);
}

TEST_P(Market, APriceThatChangedIsToldInTheToast) {
    EnterTown();
    OpenOn("Plank");
    // The panel still counts two planks at 10, or 20 coins, while the server now asks 2 × 11 = 22.
    // The purchase is refused and the wallet stays at 200.
    OfferPlanks({{11, 9}});
    player.Step(2);
    player.Fill("BuyForm/Amount", "2");
    player.Tap("BuyForm/Buy");
    player.WaitForText("The price has changed to 22 coins.");
    EXPECT_EQ(ServerPlayer().Wallet.Coins, 200);
}

TEST_P(MarketRules, NegativeAndOverflowingSumsLeaveTheButtonsOff) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    Prepare([](server::Player& saved) { saved.Wallet.Coins = kMost; });
    // With kMost = 2^63 - 1, three planks cost 1 + 2 × (2^62 - 1), exactly kMost, and a fourth
    // goes past it. A sum that wrapped would be negative and look affordable, so the overflow
    // itself has to turn the button off.
    OfferPlanks({{1, 1}, {kMost / 2, 4}});
    EnterTown();
    OpenOn("Plank");
    player.Fill("BuyForm/Amount", "1");
    EXPECT_TRUE(player.CanTap("BuyForm/Buy"));
    player.Press(Key::Home);
    player.Type("-");
    EXPECT_FALSE(player.CanTap("BuyForm/Buy"));
    player.Fill("BuyForm/Amount", "4");
    EXPECT_FALSE(player.CanTap("BuyForm/Buy"));

    player.Tap("SellTab");
    player.Fill("SellForm/Price", std::to_string(kMost));
    player.Fill("SellForm/Amount", "1");
    EXPECT_TRUE(player.CanTap("SellForm/Sell"));
    // Two at kMost would wrap to -2 in 64 bits, where one still fits.
    player.Fill("SellForm/Amount", "2");
    EXPECT_FALSE(player.CanTap("SellForm/Sell"));
}

TEST_P(Market, AnOfferIsCutToTheStockAndCanBeWithdrawn) {
    EnterTown();
    OpenOn("Plank");
    Sell("50", "999");
    EXPECT_EQ(Hub().Inventory->GetItemAmount(kPlankId), 0);
    EXPECT_FALSE(player.CanTap("SellForm/Sell"));

    player.Tap("MyAuctionsTab");
    player.WaitForText("x20");
    EXPECT_THAT(player.Reads("Open/Offer"),
                AllOf(HasSubstr("Plank"), HasSubstr("999"), testing::ContainsRegex("12:00:00|11:59:")));
    player.Tap("RemoveAuction");
    player.WaitForText("You have nothing on offer.");
    EXPECT_EQ(Hub().Inventory->GetItemAmount(kPlankId), 20);
}

TEST_P(Market, AFinishedSaleRaisesTheBadgeAndSurvivesARestart) {
    EnterTown();
    OpenOn("Plank");
    Sell("4", "12");
    Skip(120);
    EXPECT_EQ(player.Reads("Buttons/Market/Notification"), "1");
    EXPECT_TRUE(player.SeesWidget("MyAuctionsTab/Notification"));

    EnterTown();
    // A restart must not count as having seen the sale: the badges go out once the player opens
    // the tab of own offers.
    EXPECT_EQ(player.Reads("Buttons/Market/Notification"), "1");
    player.Tap("Buttons/Market");
    player.Tap("MyAuctionsTab");
    player.Step(2);
    const std::string buyer = LocalStorage::AuctionResults::GetAuctionResults().at(0)->BoughtBy->DisplayName;
    EXPECT_THAT(player.Reads("Finished/Sale"), AllOf(HasSubstr("x4"), HasSubstr("48"), HasSubstr(buyer)));
    EXPECT_FALSE(player.SeesWidget("Buttons/Market/Notification"));
    EXPECT_FALSE(player.SeesWidget("MyAuctionsTab/Notification"));
}

TEST_P(Market, ASaleShowsAtOnceOnTheOpenListOfOwnOffers) {
    EnterTown();
    OpenOn("Plank");
    Sell("4", "12");
    player.Tap("MyAuctionsTab");
    player.WaitForText("x4");
    // The sale comes in while its list is open, so it counts as seen and neither badge may light.
    Skip(120);
    player.WaitForText("You have nothing on offer.");
    EXPECT_THAT(player.Reads("Finished/Sale"), AllOf(HasSubstr("x4"), HasSubstr("48")));
    EXPECT_FALSE(player.SeesWidget("MyAuctionsTab/Notification"));
    EXPECT_FALSE(player.SeesWidget("Buttons/Market/Notification"));
}

TEST_P(Market, AQuestsMissingItemsAreEnteredAsTheAmountToBuy) {
    // 26 needed less 20 in stock gives 6, which cost 5 × 10 + 12 = 62 and fit in the wallet of
    // 200.
    Prepare([](server::Player& saved) { saved.Orders.ActiveQuests.at(0)->RequiredItems = {{kPlankId, 26}}; });
    EnterTown();
    player.Tap("Buttons/Quests");
    player.TapText("20/26");
    player.Tap("ItemSelect/Button Accept");
    player.WaitUntil([] { return Shown().AHBuyInputField->GetText() == "6"; });
    EXPECT_TRUE(player.Sees("Plank", "AHPanel"));
    player.Tap("BuyForm/Buy");
    player.WaitUntil([] { return Hub().Inventory->GetItemAmount(kPlankId) == 26; });
}

TEST_P(MarketRules, AReusedRowForgetsItsCountdownAndItsName) {
    EnterTown();
    player.Tap("Buttons/Market");
    player.Tap("MyAuctionsTab");
    player.Step(2);
    UserAuctionsAdapter& offers = *Shown().AHUserAuctionsListView;
    // Both lists have one entry, so the second takes over the row of the first. The wait gives a
    // countdown left from the first entry time to write over the "-" that an expiry of -1 must
    // show.
    offers.SetItems({std::make_shared<Auction>(Auction{.ItemId = kPlankId, .Expires = kStartUtc + 7'500})});
    offers.SetItems({std::make_shared<Auction>(Auction{.ItemId = 9'999, .Expires = -1})});
    player.Wait(0.3f);
    EXPECT_EQ(Plain(offers.VisibleRows().at(0)->ExpiresInText), "-");
    EXPECT_EQ(Plain(offers.VisibleRows().at(0)->Name), "");
}

TEST_P(MarketRules, TurningBackShowsTheItemChosenMeanwhile) {
    OfferPlanks({});
    EnterTown();
    OpenOn("Plank");
    EXPECT_TRUE(player.Sees("Nobody is selling"));
    EXPECT_FALSE(player.Sees("Choose an item"));
    EXPECT_EQ(Plain(Shown().AHTotalAmount), "-");
    player.Turn();
    OpenOn("Stone Block");
    // Kept as a copy, since the turn may refill the list. Planks have no offers here, so a book
    // with rows cannot be theirs, and finding it again after the turn proves that the choice
    // carried over.
    const std::vector<PriceRow> book = Shown().AHResultsListView->Data;
    ASSERT_FALSE(book.empty());
    player.Turn();
    player.Step(3);
    EXPECT_EQ(Shown().AHResultsListView->Data, book);
}

TEST_P(MarketRules, EveryTabFitsEveryScreen) {
    Prepare([](server::Player& saved) {
        saved.Wallet.Coins = 5'000;
        for (const auto& [item, age] : {std::pair{20, 100}, {12, 300}, {17, 200}}) {
            saved.Market.Offers.push_back(std::make_shared<Auction>(Auction{.AuctionId = std::to_string(item),
                                                                            .ItemId = item,
                                                                            .Amount = 12,
                                                                            .PricePerUnit = 1'250,
                                                                            .Created = saved.Now - age,
                                                                            .Expires = saved.Now + 40'000}));
        }
        const auto buyer =
            std::make_shared<KeshServer::PublicDetails>(KeshServer::PublicDetails{"7", "Captain Sable", 2});
        // The two results of age 9'000 are alike in every field and make one row, hence three rows
        // for four results. Newest first, the ages run 3'000, 7'200, 9'000, which puts the expired
        // one at index 1.
        for (const int age : {9'000, 3'000, 9'000, 7'200}) {
            saved.Market.UnreportedResults.push_back(
                std::make_shared<AuctionResult>(AuctionResult{.ItemId = 20,
                                                              .BoughtBy = age == 7'200 ? nullptr : buyer,
                                                              .TimeStamp = saved.Now - age,
                                                              .Amount = 30,
                                                              .PricePerUnit = 410,
                                                              .Expired = age == 7'200}));
        }
    });
    EnterTown();
    const auto inBothLayouts = [&](std::string_view name, const auto& act) {
        // Acts once in each layout, so that both are filled in before the screenshots; the second
        // turn ends in the orientation it began with.
        for (int turn = 0; turn < 2; ++turn) {
            act();
            player.Turn();
        }
        player.ScreenshotAllSizes(name);
    };
    inBothLayouts("market_empty", [&] { player.Tap("Buttons/Market"); });
    inBothLayouts("market_buy", [&] {
        Choose("Plank");
        player.Fill("BuyForm/Amount", "7");
    });
    inBothLayouts("market_sell", [&] {
        player.Tap("SellTab");
        player.Fill("SellForm/Amount", "12");
        player.Fill("SellForm/Price", "140");
    });
    inBothLayouts("market_mine", [&] {
        player.Tap("MyAuctionsTab");
        player.Step(2);
    });

    const auto itemOf = [](int id) { return testing::Pointee(testing::Field(&Auction::ItemId, id)); };
    EXPECT_THAT(Shown().AHUserAuctionsListView->Data, ElementsAre(itemOf(12), itemOf(17), itemOf(20)));
    EXPECT_EQ(Shown().AHUserResultsListView->ItemCount(), 3);
    const auto& expired = *Shown().AHUserResultsListView->VisibleRows().at(1);
    // Joining the labels lets one comparison cover all three. An expired lot earned nothing, so
    // its total reads 0 and not 30 × 410 = 12'300.
    EXPECT_EQ(Plain(expired.BoughtExpired) + Plain(expired.Buyer) + Plain(expired.TotalValue), "Expired:--0");
    EXPECT_FALSE(expired.BuyerAvatarHolder->IsActive());
}

TAVO_PLAY_EITHER_WAY_UP(Market);
INSTANTIATE_TEST_SUITE_P(, MarketRules, testing::Values("Landscape"));

}  // namespace
}  // namespace tavo
