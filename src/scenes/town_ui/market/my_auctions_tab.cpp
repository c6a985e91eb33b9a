#include "scenes/town_ui/market/market_panel.h"
#include "scenes/town_ui/workshop/craftable_list.h"
#include "town_ui/market/user_auction_results_adapter.h"
#include "town_ui/market/user_auctions_adapter.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kLotLineHeight = 19;
constexpr float kLotTextLeft = 54;
constexpr float kPhotoSize = 22;

/// From a card's top to that of a line, counted from 0.
constexpr float LineTop(int line) {
    return 5 + static_cast<float>(line) * kLotLineHeight;
}

/// On that line, between two margins.
Node OnLine(const Node& node, int line, float left, float right) {
    return node.Height(kLotLineHeight)
        .At(ui::kTop, {0, -LineTop(line)})
        .Fill(ui::kTopLeft, ui::kTopRight, {left, 0, right, 0});
}

/// On that line, `width` wide and `left` from the card's left edge.
Node InColumn(const Node& node, int line, float left, float width) {
    return node.Size(width, kLotLineHeight).At(ui::kTopLeft, {left, -LineTop(line)});
}

Node LotText(std::string name, Style style, std::string text = {}, Vector2 alignment = ui::kMiddleLeft) {
    return Label(std::move(name), std::move(text), style).OneLine().Align(alignment);
}

/// The goods and their price, which leave `nameRight` and `priceRight` free on the first two lines.
Node LotCard(std::string name, float height, float nameRight, float priceRight) {
    constexpr Vector2 kSlotPlace{5, -3};
    const Node price =
        Row("PricePerUnit", {LotText("PricePerUnit", Style::Body), LotText("Each", Style::Caption, "each")});
    return Group(std::move(name),
        {
            RowPicture(44).Inside("Active", Edit().Hidden()).At(ui::kTopLeft, kSlotPlace),
            LotText("Amount", Style::HudSmall, "", ui::kBottomRight).Size(42).At(ui::kTopLeft, kSlotPlace),
            OnLine(LotText("Name", Style::Strong).TextSize(14), 0, kLotTextLeft, nameRight),
            OnLine(price.Gap(3), 1, kLotTextLeft, priceRight),
        })
        .On(Backing::Card)
        .Height(height);
}

Node OfferCard(bool landscape) {
    const Node withdraw = IconButton("RemoveAuction", "trash", Hue::Red, 38).At(ui::kMiddleRight, {-7, 0});
    const Node caption = LotText("ExpiresIn", Style::Caption, "Expires in");
    const Node time = LotText("ExpiresInValue", Style::Body).Tint(theme::kGold);
    if (!landscape) {
        return LotCard("Offer", 50, 130, 130)
            .Add({InColumn(caption, 0, 244, 72), InColumn(time, 1, 244, 72), withdraw});
    }
    return LotCard("Offer", 70, 46, 46).Add({InColumn(caption, 2, 8, 58), OnLine(time, 2, 68, 46), withdraw});
}

Node SaleCard(bool landscape) {
    const Node total = LotText("TotalValueText", Style::Strong, "", ui::kMiddleRight).Tint(theme::kGold).Width(72);
    const Node outcome = LotText("Bought", Style::Caption);
    const Node when = LotText("BoughtText", Style::Caption);
    const Node photo =
        Group("BuyerPhoto", {Group("Image", {Art("AvatarImage").Fill(1.5f), Art("Frame", "skin/portrait_frame")})})
            .Size(kPhotoSize);
    if (!landscape) {
        return LotCard("Sale", 50, 214, 214)
            .Add({
                total.At(ui::kMiddleRight, {-8, 0}),
                InColumn(outcome, 0, 156, 46),
                InColumn(when, 0, 204, 86),
                photo.At(ui::kBottomLeft, {156, 5}),
                InColumn(LotText("BuyerText", Style::Body), 1, 182, 108),
            });
    }
    return LotCard("Sale", 70, 82, 110)
        .Add({
            total.Height(kLotLineHeight).At(ui::kTopRight, {-8, -LineTop(0)}),
            InColumn(outcome, 2, 8, 46),
            InColumn(when, 2, 56, 84),
            photo.At(ui::kTopRight, {-7, -LineTop(1)}),
            OnLine(LotText("BuyerText", Style::Caption, "", ui::kMiddleRight), 2, 142, 8),
        });
}

Node TitledList(std::string name, std::string title, const Node& list) {
    return Column(std::move(name), {SectionTitle("Title", std::move(title)).TextSize(15), list.On(Backing::Inset)})
        .Gap(0);
}

}  // namespace

Node MyAuctionsTab(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node offers = TitledList("Open", "On offer",
        ListOf<UserAuctionsAdapter>("Offers", OfferCard(layout.Landscape), "You have nothing on offer.")
            .Bind(widgets.AHUserAuctionsListView));
    const Node sales = TitledList("Finished", "Finished",
        ListOf<UserAuctionResultsAdapter>("Sales", SaleCard(layout.Landscape), "Your sales will be listed here.")
            .Bind(widgets.AHUserResultsListView));
    const Node lists = layout.Landscape ? Row("MyAuctions", {offers.Expand(), sales.Expand(1.25f)})
                                        : Column("MyAuctions", {offers.Expand(), sales.Expand()});
    return lists.Gap(theme::kSmallGap).Hidden().Bind(widgets.AHMyAuctionsTab);
}

}  // namespace tavo
