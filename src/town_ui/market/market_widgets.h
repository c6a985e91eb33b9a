#pragma once

#include "protocol/records/auctions.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class AuctionHouseResults;
class CraftableListAdapter;
class UserAuctionResultsAdapter;
class UserAuctionsAdapter;

struct MarketWidgets {
    Ref<ui::Rectangle> AHPanel;
    std::vector<Ref<ui::Button>> AHTabButtons;  ///< The third has the badge "Notification".
    Ref<ui::Rectangle> AHBuySellTab;
    Ref<ui::Rectangle> AHBuySubPanel;
    Ref<ui::Rectangle> AHSellSubPanel;
    Ref<CraftableListAdapter> AHItemListView;
    Ref<AuctionHouseResults> AHResultsListView;
    Ref<ui::Rectangle> AHSearchPrompt;  ///< In place of the order book until an item is chosen.
    Ref<ui::Text> AHTotalAmount;
    Ref<ui::Text> AHPricePerUnit;
    Ref<ui::Text> AHTotalPrice;
    Ref<ui::TextInput> AHBuyInputField;
    Ref<ui::Button> AHConfirmBuy;
    Ref<ui::Image> AHSelectedItemImage;
    Ref<ui::TextInput> AHSellAmountField;
    Ref<ui::TextInput> AHSellUnitPriceField;
    Ref<ui::Text> AHSellTotalValue;
    Ref<ui::Button> AHCreateAuction;
    Ref<ui::Image> AHSellItemImage;
    Ref<ui::Rectangle> AHMyAuctionsTab;
    Ref<UserAuctionsAdapter> AHUserAuctionsListView;
    Ref<UserAuctionResultsAdapter> AHUserResultsListView;
};

struct MarketState {
    /// Indices into AHTabButtons.
    static constexpr int kBuyTab = 0;
    static constexpr int kSellTab = 1;
    static constexpr int kMyAuctionsTab = 2;

    SpritePtr ActiveTabSprite;
    SpritePtr InactiveTabSprite;
    std::shared_ptr<KeshServer::AuctionsData> LatestAuctionsData;
    /// Outlasts market data that carries none, as the news of a sale may.
    std::shared_ptr<KeshServer::AuctionsViewData> LatestOrderBook;
    int CraftableAmountAH = 0;  ///< The amount that OnSearchItem enters.
    int64_t AHCalculatedPrice = 0;
    int64_t AHInputQuantity = 0;
    int64_t AHSellQuantity = 0;
    int64_t AHSellUnitPrice = 0;
};

}  // namespace tavo
