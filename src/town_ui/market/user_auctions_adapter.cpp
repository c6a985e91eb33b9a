/*
 * Lists the player's open offers, each with a button that withdraws it and a countdown to its
 * expiry.
 */
#include "town_ui/market/user_auctions_adapter.h"

#include "town_ui/ui_manager.h"
#include "town_ui/widgets/countdown.h"

namespace tavo {

void AuctionViewsHolder::CollectViews() {
    LotViewsHolder::CollectViews();
    RemoveAuctionButton = Object().Find<ui::Button>("RemoveAuction");
    ExpiresInText = Object().Find<ui::Text>("ExpiresInValue");
}

void UserAuctionsAdapter::SetItems(KeshServer::List<KeshServer::Auction> items) {
    std::ranges::sort(items, {}, &KeshServer::Auction::Created);
    ListAdapter::SetItems(std::move(items));
}

void UserAuctionsAdapter::UpdateViewsHolder(AuctionViewsHolder& row) {
    const KeshServer::Auction& offer = *Data[row.ItemIndex];
    row.ShowLot(offer.ItemId, offer.Amount, offer.PricePerUnit);
    // The click handler is tied to this offer's id, so it has to be set again whenever the row is
    // bound to another offer.
    FreshClick(*row.RemoveAuctionButton).Add(UiManager::Instance(), &UiManager::RemoveUserAuction, offer.AuctionId);
    if (offer.Expires == kNoExpiry) {
        row.ExpiresInText->SetText("-");
    } else {
        // The row keeps the tween so that OnRecycled can stop it.
        row.CountDownTween = ShowCountdown(*row.ExpiresInText, offer.Expires);
    }
}

}  // namespace tavo
