#pragma once

#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/auctions.h"
#include "town_ui/market/lot_views_holder.h"

namespace tavo {

class UserAuctionResultViewHolder : public LotViewsHolder {
public:
    Ref<ui::Text> TotalValue;
    Ref<ui::Text> Buyer;
    Ref<ui::Text> BoughtText;
    Ref<ui::Text> BoughtExpired;
    Ref<SceneObject> BuyerAvatarHolder;
    Ref<ui::Image> BuyerAvatarImage;

    void CollectViews() override;
};

/// The player's offers that have sold or expired.
class UserAuctionResultsAdapter
    : public ui::ListAdapter<std::shared_ptr<KeshServer::AuctionResult>, UserAuctionResultViewHolder> {
public:
    /// Shows them newest first, one for each time stamp.
    void SetItems(KeshServer::List<KeshServer::AuctionResult> items);

protected:
    void UpdateViewsHolder(UserAuctionResultViewHolder& row) override;
};

}  // namespace tavo
