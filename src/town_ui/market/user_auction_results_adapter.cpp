/*
 * Lists the player's finished offers, sold and expired alike, in rows that extend the common lot
 * row. SetItems orders the records and drops those with a repeated time stamp before the base
 * adapter gets them, and each row is then filled from its record.
 */
#include "town_ui/market/user_auction_results_adapter.h"

#include "base/collections.h"
#include "base/time_formats.h"
#include "town_ui/widgets/avatar_picture.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {

void UserAuctionResultViewHolder::CollectViews() {
    LotViewsHolder::CollectViews();
    TotalValue = Object().Find<ui::Text>("TotalValueText");
    Buyer = Object().Find<ui::Text>("BuyerText");
    BoughtText = Object().Find<ui::Text>("BoughtText");
    BoughtExpired = Object().Find<ui::Text>("Bought");
    BuyerAvatarHolder = Object().Find("BuyerPhoto");
    BuyerAvatarImage = Object().Find<ui::Image>("BuyerPhoto/Image/AvatarImage");
}

void UserAuctionResultsAdapter::SetItems(KeshServer::List<KeshServer::AuctionResult> items) {
    // The sort needs every record to be present, as it reads the time stamp through the pointer.
    // Stamps 30, 50, 50 end up as 50, 30.
    std::ranges::sort(items, std::greater(), &KeshServer::AuctionResult::TimeStamp);
    ListAdapter::SetItems(KeshServer::Utilities::DistinctBy(items, &KeshServer::AuctionResult::TimeStamp));
}

// Sets each text for both outcomes, so a row that showed an expired lot can next show a sold one.
void UserAuctionResultsAdapter::UpdateViewsHolder(UserAuctionResultViewHolder& row) {
    const KeshServer::AuctionResult& sale = *Data[row.ItemIndex];
    const KeshServer::PublicDetails& buyer = OrEmpty(sale.BoughtBy);
    row.ShowLot(sale.ItemId, sale.Amount, sale.PricePerUnit);
    row.TotalValue->SetText(CoinsText(sale.Expired ? 0 : sale.TotalPrice()));
    // The name goes through ui::Literal because these texts understand tags, as the red "Expired"
    // below shows.
    row.Buyer->SetText(sale.Expired ? "--" : ui::Literal(buyer.DisplayName));
    row.BoughtText->SetText(KeshServer::Utilities::ToTimeAgo(sale.TimeStamp));
    row.BoughtExpired->SetText(sale.Expired ? "<color=red>Expired</color>:" : "Bought:");
    row.BuyerAvatarHolder->SetActive(!sale.Expired);
    // An expired lot has no buyer to show; the old picture may stay in the image since its holder
    // is hidden.
    if (!sale.Expired) ShowAvatarIn(*row.BuyerAvatarImage, buyer.SelectedAvatar);
}

}  // namespace tavo
