/*
 * Declares the rows and the list of open offers; a row owns its countdown, so its timer ends with
 * the row's use.
 */
#pragma once

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/auctions.h"
#include "town_ui/market/lot_views_holder.h"

namespace tavo {

struct AuctionViewsHolder : LotViewsHolder {
    Ref<ui::Button> RemoveAuctionButton;
    Ref<ui::Text> ExpiresInText;
    Tween CountDownTween;

    void CollectViews() override;
    // A countdown left running would go on writing the old offer's time into a row that may
    // already show another.
    void OnRecycled() override { CountDownTween.Kill(); }
};

/// The player's open offers.
class UserAuctionsAdapter : public ui::ListAdapter<std::shared_ptr<KeshServer::Auction>, AuctionViewsHolder> {
public:
    /// Shows them oldest first.
    void SetItems(KeshServer::List<KeshServer::Auction> items);

protected:
    void UpdateViewsHolder(AuctionViewsHolder& row) override;
};

}  // namespace tavo
