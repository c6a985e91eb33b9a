/*
 * Runs the market panel: its tabs, the search for an item's offers and the lists of the player's
 * own auctions. A search resets the buy form, hides the prompt and sends a request; the reply
 * draws the order book and enters the wanted amount one frame later. The amounts are priced from
 * LatestOrderBook, which RefreshMarket stores, while the rows are drawn from the reply. Whether
 * the prompt is hidden serves as the state that tells if a search is on.
 */
#include "base/constants.h"
#include "base/number_formats.h"
#include "core/hub/static_manager.h"
#include "core/storage/auction_results.h"
#include "engine/core/numbers.h"
#include "engine/platform/local_settings.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/market_requests.h"
#include "services/services.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/market/auction_house_results.h"
#include "town_ui/market/user_auction_results_adapter.h"
#include "town_ui/market/user_auctions_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

// Passed in place of an id to reset an item's picture when nothing is chosen.
constexpr int kNoItem = -1;

}  // namespace

bool UiManager::IsMarketUnlocked() {
    const StaticManager& hub = *StaticManager::Instance();
    return hub.PlayerLevel().Level >= OrEmpty(hub.SharedAppSettings).AHRequiredLevel;
}

// Runs on closing as well as on opening. Both ways it returns to the Buy tab and disables the two
// confirm buttons, so no earlier input can be sent by one click.
void UiManager::ShowHideAuctionHouse() {
    const IngameUiLayout& widgets = Widgets();
    const bool open = ToggleShown(widgets.AHPanel);
    SelectAHTab(kBuyTab);
    widgets.AHCreateAuction->SetInteractable(false);
    widgets.AHConfirmBuy->SetInteractable(false);
    if (!open) ClearSearch();
    // The Sell tab sells the chosen item, which the workshop may have changed meanwhile.
    widgets.AHSellItemImage->SetSprite(
        CraftablesSO.GetCraftableById(SelectedItemToCraft ? SelectedItemToCraft->CraftableId : kNoItem));
    if (!AvailiableCraftables.empty()) widgets.AHItemListView->SetItems(AvailiableCraftables, false);
}

// Empties the book and the buy form but keeps SelectedItemToCraft, which the Sell tab still needs.
void UiManager::ClearSearch() {
    const IngameUiLayout& widgets = Widgets();
    widgets.AHResultsListView->Clear();
    SetShown(widgets.AHSearchPrompt, true);
    widgets.AHTotalAmount->SetText("-");
    widgets.AHSelectedItemImage->SetSprite(CraftablesSO.GetCraftableById(kNoItem));
    // Has to follow the clearing of the rows: with no rows on show the buy form counts with an
    // empty book, although LatestOrderBook still holds the last one.
    OnAHBuyValueChanged("0");
}

// SearchMarketFor hides the prompt and ClearSearch shows it, so changing its visibility elsewhere
// would change which replies are accepted.
bool UiManager::IsSearching() const {
    return IsOpen(Widgets().AHPanel) && !Widgets().AHSearchPrompt->Object().IsActiveSelf();
}

// Takes over the newest market data, keeping the stored data and book where the update has none.
void UiManager::RefreshMarket() {
    // This copy keeps the old object alive, so the comparison of pointers below reliably tells new
    // data from old. The same data seen twice does not fetch again.
    const std::shared_ptr<KeshServer::AuctionsData> before = LatestAuctionsData;
    KeshServer::ReplaceIfPresent(LatestAuctionsData, StaticManager::Instance()->LatestAuctionsData);
    KeshServer::ReplaceIfPresent(LatestOrderBook, OrEmpty(LatestAuctionsData).ViewData);
    // A sale that the server reports while the player looks at their own offers shows at once, not on the next visit.
    const bool sold = LatestAuctionsData != before && !OrEmpty(LatestAuctionsData).MyResults.empty();
    const IngameUiLayout& widgets = Widgets();
    if (sold && IsOpen(widgets.AHPanel) && IsOpen(widgets.AHMyAuctionsTab)) FetchUserAuctions();
}

// Repeats the search for the chosen item if the panel is open, or resets the panel if no item is
// chosen.
void UiManager::CatchUpMarket() {
    const IngameUiLayout& widgets = Widgets();
    if (!IsOpen(widgets.AHPanel)) return;
    if (SelectedItemToCraft) {
        // The amount is passed by value before the search sets AHInputQuantity to 0, and is
        // entered again once the new book arrives.
        SearchMarketFor(SelectedItemToCraft->CraftableId, IsOpen(widgets.AHBuySellTab), ToInt32(AHInputQuantity));
        AHValidateSellInput();
    } else {
        ClearSearch();
        widgets.AHCreateAuction->SetInteractable(false);
    }
}

// Buying and selling share one tab page and differ in the sub-panel. Choosing the player's own
// auctions also requests them anew.
void UiManager::SelectAHTab(int tab) {
    const IngameUiLayout& widgets = Widgets();
    SetShown(widgets.AHBuySellTab, tab == kBuyTab || tab == kSellTab);
    SetShown(widgets.AHBuySubPanel, tab == kBuyTab);
    SetShown(widgets.AHSellSubPanel, tab == kSellTab);
    SetShown(widgets.AHMyAuctionsTab, tab == kMyAuctionsTab);
    // The position in the list is the tab's number, so the buttons must be in the order of the tab
    // constants: tab 2 lights up the third.
    for (int index = 0; const Ref<ui::Button>& button : widgets.AHTabButtons) {
        button->Face->SetSprite(index++ == tab ? ActiveTabSprite : InactiveTabSprite);
    }
    if (tab == kMyAuctionsTab) FetchUserAuctions();
}

// The finished offers come from local storage and show at once; the open ones appear when the
// reply arrives.
void UiManager::FetchUserAuctions() {
    NetworkManager::Instance()->Send(KeshServer::GetUserAuctionsRequest(), WeakBind(this, &UiManager::OnUserAuctions));
    Widgets().AHUserResultsListView->SetItems(LocalStorage::AuctionResults::GetAuctionResults());
}

// The count of unseen results is cleared only when data has come, so the badge survives a failed
// request. It is cleared before the badges are redrawn, as they would otherwise show the old
// count.
void UiManager::OnUserAuctions(const KeshServer::MessagePtr& reply) const {
    if (!reply->IsData()) return;
    ShowUserAuctions(reply);
    LocalSettings::SetInt(Constants::Prefs::IngameNotifications::AuctionResultsNo, 0);
    RefreshBadges();
}

void UiManager::ShowUserAuctions(const KeshServer::MessagePtr& reply) const {
    const auto update = KeshServer::As<KeshServer::DataUpdate>(reply);
    if (update) Widgets().AHUserAuctionsListView->SetItems(OrEmpty(update->AuctionData).MyAuctions);
}

// The row is not removed here; the list changes when the reply brings the remaining offers. An
// error leaves it as it was.
void UiManager::RemoveUserAuction(const std::string& auctionId) {
    const auto onReply = [](const UiManager& manager, const KeshServer::MessagePtr& reply) {
        if (reply->IsError()) return;
        Analytics().LogEvent(Constants::AnalyticsEvents::RemoveAuction);
        manager.ShowUserAuctions(reply);
    };
    NetworkManager::Instance()->Send(KeshServer::RemoveAuctionRequest(auctionId), WeakBind(this, onReply));
}

void UiManager::OnSearchItem() {
    // Closing the other panels forgets the item.
    const auto item = SelectedItemToCraft;
    // Toggling would close a market that is already open, so in that case only the other panels
    // are closed and the Buy tab is chosen.
    if (IsOpen(Widgets().AHPanel)) {
        CloseAll(GamePanel::AuctionHousePanel);
        SelectAHTab(kBuyTab);
    } else {
        ShowHideWindow(GamePanel::AuctionHousePanel);
    }
    // Takes the amount and resets it, so it serves one search: 5 is entered this time and 0 the
    // next.
    const int amount = std::exchange(CraftableAmountAH, 0);
    if (item) OnCraftableSelect(item->CraftableId, true, amount);
}

// Starts a search; `amount` travels with the request and is entered when the reply shows any
// offers.
void UiManager::SearchMarketFor(int craftableId, bool scroll, int amount) {
    using namespace Constants::AnalyticsEvents;
    const IngameUiLayout& widgets = Widgets();
    SelectedItemToCraft = FindCraftable(craftableId);
    ClearSearch();
    // Must come after ClearSearch, which shows the prompt again. Left visible, it would make
    // OnOrderBook drop the reply.
    SetShown(widgets.AHSearchPrompt, false);
    widgets.AHSelectedItemImage->SetSprite(CraftablesSO.GetCraftableById(craftableId));
    widgets.AHSellItemImage->SetSprite(CraftablesSO.GetCraftableById(craftableId));
    // The amount to sell was capped by the stock of the previous item, so an enabled button has to
    // be checked against the new one. A disabled button stays so until the sell input is next
    // validated.
    if (widgets.AHCreateAuction->IsInteractable()) AHValidateSellInput();
    NetworkManager::Instance()->Send(KeshServer::GetAuctionsReqeust(craftableId, 0),
                                     WeakBind(this, &UiManager::OnOrderBook, amount));
    Analytics().LogEvent(SearchAuction, {{CraftableID, craftableId}});
    if (scroll) widgets.AHItemListView->ScrollToSelectedItem(craftableId);
}

// A reply that comes after the panel was closed or the search cleared is dropped, so it cannot
// fill an empty panel.
void UiManager::OnOrderBook(int wantedAmount, const KeshServer::MessagePtr& reply) {
    const auto update = KeshServer::As<KeshServer::DataUpdate>(reply);
    if (!update || !update->AuctionData || !IsSearching()) return;
    if (ShowOrderBook(*update->AuctionData)) StartRoutine(SetDelayedAHAmmount(wantedAmount));
}

// Returns whether there is anything to buy, which decides if an amount is entered.
bool UiManager::ShowOrderBook(const KeshServer::AuctionsData& market) const {
    const IngameUiLayout& widgets = Widgets();
    const KeshServer::AuctionsViewData& book = OrEmpty(market.ViewData);
    const bool offered = !book.Results.empty();
    widgets.AHResultsListView->SetItems(book.Results.Entries());
    widgets.AHTotalAmount->SetText(offered ? KeshServer::Utilities::ToMoneyFormat(book.GetTotalAmount()) : "-");
    // SetItems hides this text, so it can be shown only afterwards.
    if (!offered) widgets.AHResultsListView->SetNoResults();
    return offered;
}

}  // namespace tavo
