#include "scenes/town_ui/market/market_panel.h"

namespace tavo {

using namespace kit;

Node MarketPanel(const TownLayout& layout) {
    layout.Ui.ActiveTabSprite = TabSprite(true);
    layout.Ui.InactiveTabSprite = TabSprite(false);
    const auto tab = [&](std::string name, std::string text, std::string icon, int index) {
        return TabButton(std::move(name), std::move(text), std::move(icon))
            .OnClick(layout.Ui, &UiManager::SelectAHTab, index)
            .Bind(layout.Widgets.AHTabButtons);
    };
    const Node news = Badge("Notification", "!").At(ui::kTopRight, {2, 3}).Hidden();
    const Node tabs = TabBar("Tabs",
        {
            tab("BuyTab", "Buy", "bag", UiManager::kBuyTab),
            tab("SellTab", "Sell", "coins", UiManager::kSellTab),
            tab("MyAuctionsTab", "My auctions", layout.Landscape ? "book" : "", UiManager::kMyAuctionsTab).Add({news}),
        });
    const Node pages = Group("Pages", {TradingTab(layout), MyAuctionsTab(layout)}).Expand();
    return layout
        .LowerPanel("AHPanel", GamePanel::AuctionHousePanel, "Market", {740, 420},
            {Column("Market", {tabs, pages}).Gap(theme::kSmallGap).Expand()})
        .Bind(layout.Widgets.AHPanel);
}

}  // namespace tavo
