#include "scenes/town_ui/market/market_panel.h"
#include "scenes/town_ui/workshop/craftable_list.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/market/auction_house_results.h"
#include "town_ui/widgets/price_texts.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kBookMargin = 8;
constexpr float kPortraitFormHeight = 126;

Node BookRow() {
    const ui::Insets inside = ui::Insets::Symmetric(kBookMargin, 0);
    return Group("Offer",
        {
            Art("BackgroundImage", "skin/rounded"),
            Art("HighlightImage", "skin/rounded").Tint(theme::kGreen.WithAlpha(0.3f)),
            Label("PriceText", "", Style::Strong)
                .OneLine()
                .Align(ui::kMiddleLeft)
                .Fill({0, 0}, {0.62f, 1}, {kBookMargin}),
            Label("ValueText", "", Style::Strong).OneLine().Align(ui::kMiddleRight).Fill({0.52f, 0}, {1, 1}, inside),
        });
}

/// Upright the book is low, so the picture stands beside the words rather than above them.
Node BookNotice(bool landscape, std::string name, std::string icon, std::string text) {
    Nodes parts{Icon("Icon", std::move(icon), 36), Label("Text", std::move(text)).Centred()};
    return (landscape ? Column(std::move(name), std::move(parts)) : Row(std::move(name), std::move(parts)))
        .Gap(theme::kSmallGap)
        .Centred()
        .Fill(ui::Insets::Symmetric(kBookMargin, 0))
        .OnFrame();
}

Node OrderBook(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const auto line = [](std::string name, std::string left, const Node& right) {
        return Row(std::move(name), {Label("Title", std::move(left), Style::Caption).Grow(), right})
            .Pad(kBookMargin, 0)
            .Height(18);
    };
    const Node prompt = BookNotice(layout.Landscape, "Prompt", "search", "Choose an item to see its offers.")
                            .Bind(widgets.AHSearchPrompt);
    const Node nothing =
        BookNotice(layout.Landscape, "NoResults", "market", "Nobody is selling this right now.").Hidden();
    const Node rows = ListOf<AuctionHouseResults>("Offers", BookRow().Height(layout.Landscape ? 32 : 24))
                          .Gap(1)
                          .Pad(0)
                          .Add({prompt, nothing})
                          .With<AuctionHouseResults>([](AuctionHouseResults& list) {
                              list.NoReultsText = list.Object().Find("NoResults");
                              list.EvenColor = theme::kCream.WithAlpha(0.08f);
                              list.OddColor = theme::kCream.WithAlpha(0.02f);
                          })
                          .Bind(widgets.AHResultsListView);
    const Node total = Label("Value", "-", Style::Strong).TextSize(13).Tint(theme::kGold).Bind(widgets.AHTotalAmount);
    return Column("OrderBook",
        {line("Heading", "Price", Label("Amount", "Amount", Style::Caption)), rows, line("OnOffer", "On offer", total)})
        .On(Backing::Inset)
        .Pad(4)
        .Gap(1);
}

Node ChosenItem(const TownLayout& layout, Ref<ui::Image>& picture, float size) {
    const auto showNone = [none = layout.Ui.CraftablesSO.FallbackIcon](ui::Image& image) { image.SetSprite(none); };
    return ItemSlot("Item", "", size).Inside("Icon", Edit().With<ui::Image>(showNone).Bind(picture));
}

Node NumberField(const TownLayout& layout, std::string name, std::string caption, Ref<ui::TextInput>& input,
    void (UiManager::*onChange)(const std::string&)) {
    const Node box = InputBox(name, "0", ui::ContentType::Integer).OnChange<ui::TextInput>(layout.Ui, onChange);
    return Column(name + "Field", {Label("Caption", std::move(caption), Style::Caption).OneLine(), box.Bind(input)})
        .Gap(0);
}

Node Figure(std::string name, std::string title, std::string value, Ref<ui::Text>& text) {
    return Row(std::move(name),
        {Label("Title", std::move(title), Style::Caption),
            Label("Value", std::move(value), Style::Strong).OneLine().Align(ui::kMiddleRight).Grow().Bind(text)})
        .Gap(theme::kSmallGap);
}

/// Wide, everything is stacked above the button; upright, the figures stand beside it.
Node Form(const TownLayout& layout, std::string name, const Node& fields, Nodes figures, const Node& button) {
    const Node sums = Column("Sums", std::move(figures)).Gap(layout.Landscape ? 4 : 0);
    const Node action = button.Silent().Disabled();
    const Nodes parts = layout.Landscape ? Nodes{fields, Spacer(), sums, action}
                                         : Nodes{fields, Spacer(), Row("Deal", {sums.Grow(), action.Width(70)})};
    return Column(std::move(name), parts).On(Backing::Parchment).Pad(10, 8).Gap(layout.Landscape ? 3 : 0);
}

Node BuyForm(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node amount =
        NumberField(layout, "Amount", "Amount", widgets.AHBuyInputField, &UiManager::OnAHBuyValueChanged);
    const Node fields =
        layout.Landscape
            ? Column("Fields", {ChosenItem(layout, widgets.AHSelectedItemImage, 60), amount}).Gap(0).Pad({0, 4, 0, 0})
            : Row("Fields", {ChosenItem(layout, widgets.AHSelectedItemImage, 56), amount.Grow()});
    return Form(layout, "BuyForm", fields,
        {Figure("Each", "Each", "-", widgets.AHPricePerUnit),
            Figure("Total", "Total", CoinsText(0), widgets.AHTotalPrice)},
        TextButton("Buy", "Buy", Hue::Gold).OnClick(layout.Ui, &UiManager::ConfirmBuy).Bind(widgets.AHConfirmBuy))
        .Bind(widgets.AHBuySubPanel);
}

Node SellForm(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node item = ChosenItem(layout, widgets.AHSellItemImage, layout.Landscape ? 56 : 44);
    const Node amount =
        NumberField(layout, "Amount", "Amount", widgets.AHSellAmountField, &UiManager::OnAHSellAmountValueChange);
    const Node price =
        NumberField(layout, "Price", "Price each", widgets.AHSellUnitPriceField, &UiManager::OnAHSellUnitPriceChange);
    const Node goods = Row("Goods", {item, amount.Grow()}).Gap(theme::kSmallGap).Align(ui::kBottomLeft);
    const Node advice = Label("Advice", "Cheaper sells sooner.", Style::Caption).OneLine().Centred();
    const Node fields =
        layout.Landscape ? Column("Fields", {goods, price, advice}).Gap(theme::kSmallGap) : goods.Add({price.Grow()});
    return Form(layout, "SellForm", fields, {Figure("Total", "Total", CoinsText(0), widgets.AHSellTotalValue)},
        TextButton("Sell", "Sell").OnClick(layout.Ui, &UiManager::CreateAuction).Bind(widgets.AHCreateAuction))
        .Hidden()
        .Bind(widgets.AHSellSubPanel);
}

}  // namespace

Node TradingTab(const TownLayout& layout) {
    const Node items = CraftableList("Items").Bind(layout.Widgets.AHItemListView);
    const Node forms = Group("Forms", {BuyForm(layout), SellForm(layout)});
    const Nodes parts =
        layout.Landscape
            ? Nodes{items.Expand(1.15f), OrderBook(layout).Expand(0.85f), forms.Expand()}
            : Nodes{items.Expand(0.8f),
                  Column("Trade", {OrderBook(layout).Expand(), forms.Height(kPortraitFormHeight)}).Gap(2).Expand()};
    return Row("Trading", parts).Gap(theme::kSmallGap).Bind(layout.Widgets.AHBuySellTab);
}

}  // namespace tavo
