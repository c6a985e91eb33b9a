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
    std::shared_ptr<KeshServer::AuctionsData> LatestAuctionsData;
    int CraftableAmountAH = 0;
    int64_t AHCalculatedPrice = 0;
    int64_t AHInputQuantity = 0;
    int64_t AHSellQuantity = 0;
    int64_t AHSellUnitPrice = 0;
};

}  // namespace tavo
