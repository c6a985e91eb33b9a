#include "scenes/town_ui/workshop/workshop.h"

namespace tavo {
namespace {

using namespace kit;

constexpr Vector2 kWorkshopPopUpSize{340, 0};

/// A large picture of the item, with its name over `details`.
Node ItemShowcase(Ref<ui::Image>& picture, Ref<ui::Text>& name, Nodes details) {
    const Node title = Label("Name", "", Style::Heading).TextSize(21).OneLine().Bind(name);
    return Row("Item",
        {
            ItemSlot("Slot", "", 80).Bind(picture, "Icon"),
            Column("Details", {title}).Add(std::move(details)).Gap(theme::kSmallGap).Grow(),
        })
        .Gap(12);
}

/// The two answers lie directly in the content, where the rules and the walkthrough look for them.
Nodes WithAnswers(Nodes content, const Node& left, const Node& right) {
    content.push_back(Group("Foot").Height(theme::kTouch));
    content.push_back(left.Fill(ui::kBottomLeft, ui::kBottom, {.Right = theme::kSmallGap}));
    content.push_back(right.Fill(ui::kBottom, ui::kBottomRight, {.Left = theme::kSmallGap}));
    return content;
}

}  // namespace

Node OrderConfirmationPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node time = PriceTag("Time", "clock").TextSize(17).Bind(widgets.TimeRequiredText, "Text");
    const Node amount = DropdownBox("AmountDropDown")
                            .Grow()
                            .OnChange<ui::Dropdown>(layout.Ui, &UiManager::OnAmountValueChange)
                            .Bind(widgets.AmountDropDown);
    const Nodes content = WithAnswers(
        {
            ItemShowcase(widgets.OrderConfItemImage, widgets.OrderConfItemName, {time}),
            Row("Amount", {Label("Title", "Amount", Style::Strong).Centred().Width(80), amount}).Gap(12),
        },
        TextButton("Button Cancel", "Craft max", Hue::Gold).OnClick(layout.Ui, &UiManager::PlaceOrderMax).Silent(),
        TextButton("Button Accept", "Craft", Hue::Green, "crafting")
            .OnClick(layout.Ui, &UiManager::PlaceOrder)
            .Silent());
    return layout.PopUp("OrderConfirmation", GamePanel::OrderConfrimation, "New order", kWorkshopPopUpSize, content)
        .Bind(widgets.OrderConfirmation);
}

Node OrderCancelationPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node amount = Label("Amount", "", Style::Strong).TextSize(17).Bind(widgets.OCAmmount);
    const Nodes content = WithAnswers(
        {
            ItemShowcase(widgets.OrderCancItemImage, widgets.OrderCancItemName, {amount}),
            Label("Question", "Take this order off the queue?").Centred(),
        },
        TextButton("Button Cancel", "Keep it", Hue::Wood).OnClick(layout.Switch(GamePanel::OrderCancelation)),
        TextButton("Button Accept", "Cancel it", Hue::Red, "trash")
            .OnClick(layout.Ui, &UiManager::ConfirmOrderCancelation)
            .Silent());
    return layout.PopUp("OrderCancelation", GamePanel::OrderCancelation, "Cancel order", kWorkshopPopUpSize, content)
        .Bind(widgets.OrderCancelation);
}

Node SearchOrCraftPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node advice = Label("Advice", "Make it in the workshop, or look for offers in the market.");
    const Nodes content = WithAnswers({ItemShowcase(widgets.SOCItemImage, widgets.SOCItemName, {advice}), Divider()},
        TextButton("Button Accept", "Market", Hue::Blue, "market")
            .OnClick(layout.Ui, &UiManager::OnSearchItem)
            .Silent(),
        TextButton("Button Cancel", "Craft", Hue::Green, "crafting")
            .OnClick(layout.Ui, &UiManager::OnCraftItem)
            .Silent());
    return layout.PopUp("ItemSelect", GamePanel::SearchOrCraftPanel, "Get this item", kWorkshopPopUpSize, content)
        .Bind(widgets.SOCPanel);
}

}  // namespace tavo
