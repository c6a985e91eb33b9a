/*
 * Shows the order book as striped rows of price and amount, and marks the rows that a purchase
 * would use up. The marks live in a list of flags beside the data, so a row that scrolls into view
 * can pick up its own.
 */
#include "town_ui/market/auction_house_results.h"

#include "base/number_formats.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {

void AHResultViewHolder::CollectViews() {
    PricePerUnitText = Object().Find<ui::Text>("PriceText");
    Amount = Object().Find<ui::Text>("ValueText");
    BackgroundImage = Object().Find<ui::Image>("BackgroundImage");
    HightlightedImage = Object().Find<ui::Image>("HighlightImage");
}

void AuctionHouseResults::SetItems(std::vector<PriceRow> pairs) {
    NoReultsText->SetActive(false);
    // Sized before the rows are replaced, so that a row bound during that call finds a fresh flag
    // and not one of the previous book.
    Highlighted.assign(pairs.size(), false);
    ListAdapter::SetItems(std::move(pairs));
}

void AuctionHouseResults::Clear() {
    NoReultsText->SetActive(false);
    RemoveItemsFrom(0, ItemCount());
}

void AuctionHouseResults::SetNoResults() const {
    NoReultsText->SetActive(true);
}

void AuctionHouseResults::HighLightResults(int count) {
    Highlighted.assign(Data.size(), false);
    // The clamp keeps the fill inside the list: with 4 rows, a count of 7 marks 4 and a count of
    // -1 marks none.
    std::fill_n(Highlighted.begin(), std::clamp(count, 0, ItemCount()), true);
    for (const AHResultViewHolder* row : VisibleRows()) ShowHighlight(*row);
}

void AuctionHouseResults::UpdateViewsHolder(AHResultViewHolder& row) {
    const auto [price, amount] = Data[row.ItemIndex];
    row.BackgroundImage->SetColor(row.ItemIndex % 2 == 0 ? EvenColor : OddColor);
    row.PricePerUnitText->SetText(CoinsText(price));
    row.Amount->SetText(KeshServer::Utilities::ToMoneyFormat(amount));
    ShowHighlight(row);
}

void AuctionHouseResults::ShowHighlight(const AHResultViewHolder& row) const {
    // The bounds check covers a row whose index has no flag, which then shows unmarked.
    row.HightlightedImage->Object().SetActive(row.ItemIndex < std::ssize(Highlighted) && Highlighted[row.ItemIndex]);
}

}  // namespace tavo
