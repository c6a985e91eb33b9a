/*
 * Builds the workshop's three questions: to place an order, to take one off the queue, and to
 * choose between market and crafting for an item. Each shows an ItemShowcase and two buttons,
 * which layout.Question puts into a panel. The pictures, names and amounts start empty and are
 * bound into layout.Widgets to be filled in from there. All buttons but "Keep it" call the
 * UiManager.
 */
#include "scenes/town_ui/workshop/workshop.h"

namespace tavo {
namespace {

using namespace kit;

/// A large picture of the item, with its name over `details`.
Node ItemShowcase(Ref<ui::Image>& picture, Ref<ui::Text>& name, Nodes details) {
    // The title is bound here and comes first in the column; the caller binds its own details
    // before passing them in.
    const Node title = Label("Name", "", Style::Heading).TextSize(21).OneLine().Bind(name);
    return Row("Item",
        {
            ItemSlot("Slot", "", 80).Bind(picture, "Icon"),
            Column("Details", {title}).Add(std::move(details)).Gap(theme::kSmallGap).Grow(),
        })
        .Gap(12);
}

}  // namespace

Node OrderConfirmationPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    // The widget is the child "Text" of the tag, not the tag itself, so the clock stays when the
    // text is set.
    const Node time = PriceTag("Time", "clock").TextSize(17).Bind(widgets.TimeRequiredText, "Text");
    const Node amount = DropdownBox("AmountDropDown")
                            .Grow()
                            .OnChange<ui::Dropdown>(layout.Ui, &UiManager::OnAmountValueChange)
                            .Bind(widgets.AmountDropDown);
    const Nodes content{
        ItemShowcase(widgets.OrderConfItemImage, widgets.OrderConfItemName, {time}),
        Row("Amount", {Label("Title", "Amount", Style::Strong).Centred().Width(80), amount}).Gap(12),
    };
    // The node's name does not tell what the button does: "Button Cancel" places an order here,
    // for the largest amount. Go by the handler, not the name.
    const Node most =
        TextButton("Button Cancel", "Craft max", Hue::Gold).OnClick(layout.Ui, &UiManager::PlaceOrderMax).Silent();
    const Node craft = TextButton("Button Accept", "Craft", Hue::Green, "crafting")
                           .OnClick(layout.Ui, &UiManager::PlaceOrder)
                           .Silent();
    return layout.Question("OrderConfirmation", GamePanel::OrderConfrimation, "New order", content, most, craft)
        .Bind(widgets.OrderConfirmation);
}

Node OrderCancelationPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node amount = Label("Amount", "", Style::Strong).TextSize(17).Bind(widgets.OCAmmount);
    const Nodes content{
        ItemShowcase(widgets.OrderCancItemImage, widgets.OrderCancItemName, {amount}),
        Label("Question", "Take this order off the queue?").Centred(),
    };
    // Keeping the order needs no handler of the UiManager: the button only gets the switch for
    // this pop-up's own panel.
    const Node keep =
        TextButton("Button Cancel", "Keep it", Hue::Wood).OnClick(layout.Switch(GamePanel::OrderCancelation));
    const Node cancel = TextButton("Button Accept", "Cancel it", Hue::Red, "trash")
                            .OnClick(layout.Ui, &UiManager::ConfirmOrderCancelation)
                            .Silent();
    return layout.Question("OrderCancelation", GamePanel::OrderCancelation, "Cancel order", content, keep, cancel)
        .Bind(widgets.OrderCancelation);
}

Node SearchOrCraftPopUp(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    const Node advice = Label("Advice", "Make it in the workshop, or look for offers in the market.");
    const Nodes content{ItemShowcase(widgets.SOCItemImage, widgets.SOCItemName, {advice}), Divider()};
    // The names run the other way round in this pop-up: "Button Accept" is passed first and
    // "Button Cancel" second. Code that finds a button by name gets the market for the former and
    // crafting for the latter.
    const Node search = TextButton("Button Accept", "Market", Hue::Blue, "market")
                            .OnClick(layout.Ui, &UiManager::OnSearchItem)
                            .Silent();
    const Node craft = TextButton("Button Cancel", "Craft", Hue::Green, "crafting")
                           .OnClick(layout.Ui, &UiManager::OnCraftItem)
                           .Silent();
    return layout.Question("ItemSelect", GamePanel::SearchOrCraftPanel, "Get this item", content, search, craft)
        .Bind(widgets.SOCPanel);
}

}  // namespace tavo
