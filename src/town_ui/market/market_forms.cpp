/*
 * Handles the market's buy and sell forms, from typed text to the request and its reply. Input is
 * parsed and capped, kept in members such as AHInputQuantity, and written back to the fields; the
 * confirm buttons send those members and not the text. Both kinds of trade end in the same reply
 * handler, which empties the forms and redraws the lists.
 */
#include <charconv>

#include "base/constants.h"
#include "core/hub/static_manager.h"
#include "engine/ui/controls/text_input.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/market_requests.h"
#include "services/services.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/market/auction_house_results.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {
namespace {

/// What the order book's sums come to when they do not fit.
constexpr int64_t kBeyondCounting = std::numeric_limits<int64_t>::max();

/// 0 for a negative number, and for anything that is not a number of 64 bits.
int64_t ParseAmount(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::max<int64_t>(number, 0) : 0;
}

}  // namespace

// The wait lets the current frame finish first. The amount then takes the same path as typed
// input, so it is capped by the book too.
StepRoutine UiManager::SetDelayedAHAmmount(int ammount) {
    co_await NextFrame();
    OnAHBuyValueChanged(std::to_string(ammount));
}

// Turns the wanted amount into a price, and caps it at what the book offers. If 10 units are
// offered for 110 in all, an input of 20 becomes 10, with 110 as the total and 11 per unit.
void UiManager::OnAHBuyValueChanged(const std::string& input) {
    const IngameUiLayout& widgets = Widgets();
    AHInputQuantity = ParseAmount(input);
    // With no book on show there is nothing to buy, whichever the server sent last.
    const bool shown = widgets.AHResultsListView->ItemCount() > 0;
    const KeshServer::AuctionsViewData& book = OrEmpty(shown ? LatestOrderBook : nullptr);
    // A total price of -1 means that the book cannot fill the amount, so the amount drops to all
    // there is. The price is asked for again below, with the final amount.
    if (book.GetTotalPrice(AHInputQuantity) == -1) AHInputQuantity = std::max<int64_t>(book.GetTotalAmount(), 0);
    AHCalculatedPrice = book.GetTotalPrice(AHInputQuantity);

    // The largest number stands for a sum that did not fit, so it is refused even if the wallet
    // holds as much.
    const bool affordable =
        AHCalculatedPrice <= StaticManager::Instance()->PlayerWallet().Coins && AHCalculatedPrice != kBeyondCounting;
    widgets.AHBuyInputField->SetTextWithoutNotify(std::to_string(AHInputQuantity));
    // The division drops the remainder: 7 units for 50 show 7 each. The zero test also keeps it
    // from dividing by zero.
    widgets.AHPricePerUnit->SetText(AHInputQuantity != 0 ? CoinsText(AHCalculatedPrice / AHInputQuantity) : "-");
    widgets.AHTotalPrice->SetText((affordable ? "" : "<color=red>") + CoinsText(AHCalculatedPrice));
    widgets.AHResultsListView->HighLightResults(book.GetHighlightRowCount(AHInputQuantity));
    widgets.AHConfirmBuy->SetInteractable(affordable && AHInputQuantity > 0);
}

// Sends the price last calculated along with the amount, so both must come from the same run of
// OnAHBuyValueChanged.
void UiManager::ConfirmBuy() {
    PlaySound(SFXSound::ButtonClick);
    if (!SelectedItemToCraft) return;
    NetworkManager::Instance()->Send(
        KeshServer::PurchaseItemRequest(SelectedItemToCraft->CraftableId, AHInputQuantity, AHCalculatedPrice),
        WeakBind(this, &UiManager::OnTraded, Constants::AnalyticsEvents::BuyAuction));
}

void UiManager::OnAHSellAmountValueChange(const std::string& input) {
    AHSellQuantity = ParseAmount(input);
    AHValidateSellInput();
}

void UiManager::OnAHSellUnitPriceChange(const std::string& input) {
    AHSellUnitPrice = ParseAmount(input);
    AHValidateSellInput();
}

// Caps the amount at what the player owns and works out the total: 250 typed with 100 owned
// becomes 100, and at a price of 3 the total is 300. The price has no cap.
void UiManager::AHValidateSellInput() {
    if (!SelectedItemToCraft) return;
    const IngameUiLayout& widgets = Widgets();
    const int64_t owned = StaticManager::Instance()->Inventory->GetItemAmount(SelectedItemToCraft->CraftableId);
    AHSellQuantity = std::min(AHSellQuantity, std::max<int64_t>(owned, 0));
    widgets.AHSellAmountField->SetTextWithoutNotify(std::to_string(AHSellQuantity));
    widgets.AHSellUnitPriceField->SetTextWithoutNotify(std::to_string(AHSellUnitPrice));

    int64_t total = 0;
    // Checked multiplication, as the price can be any positive 64-bit number. A total that does
    // not fit shows "-" and keeps the button disabled.
    const bool fits = !__builtin_mul_overflow(AHSellQuantity, AHSellUnitPrice, &total);
    widgets.AHSellTotalValue->SetText(fits ? CoinsText(total) : "-");
    // Neither factor is negative here, so a total other than 0 means that both amount and price
    // were entered.
    widgets.AHCreateAuction->SetInteractable(fits && total != 0);
}

void UiManager::CreateAuction() {
    PlaySound(SFXSound::ButtonClick);
    if (!SelectedItemToCraft) return;
    NetworkManager::Instance()->Send(
        KeshServer::CreateAuctionRequest(SelectedItemToCraft->CraftableId, AHSellUnitPrice, AHSellQuantity),
        WeakBind(this, &UiManager::OnTraded, Constants::AnalyticsEvents::CreateAuction));
}

// Leaves the forms as they are when the reply is not a data update, so the player can try again.
// The event name is bound when the request is sent, and is logged only after a successful trade.
void UiManager::OnTraded(std::string_view eventName, const KeshServer::MessagePtr& reply) {
    const auto update = KeshServer::As<KeshServer::DataUpdate>(reply);
    if (!update) return;
    UpdateUi(true);
    OnAHBuyValueChanged("0");
    OnAHSellAmountValueChange("0");
    OnAHSellUnitPriceChange("0");
    Widgets().AHItemListView->SetItems(AvailiableCraftables, false);
    // The reply's book is drawn only while an item is being searched for. A reply without auction
    // data draws an empty book.
    if (IsSearching()) ShowOrderBook(OrEmpty(update->AuctionData));
    Analytics().LogEvent(eventName);
}

}  // namespace tavo
