/*
 * Runs the pop-ups that place a crafting order and cancel one. Choosing an item fills the
 * drop-down, and a choice there sets the amount, the time and the accept button, until SendOrder
 * turns the selection into a request. For a cancellation, OrderToCancel carries the order from the
 * click on its row to the confirmation. The inventory and the queue come from StaticManager.
 */
#include "base/time_formats.h"
#include "core/hub/static_manager.h"
#include "engine/core/numbers.h"
#include "engine/ui/controls/dropdown.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/town_requests.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

/// By their place in the drop-down.
constexpr std::array kOrderAmounts{1, 5, 10, 50, 100, 500, 1000};

bool CanOrder(const KeshServer::CraftableItem& item, int64_t amount) {
    return StaticManager::Instance()->Inventory->CanCraftItem(item, amount);
}

void OfferAmounts(ui::Dropdown& dropdown, const KeshServer::CraftableItem& item) {
    std::vector<ui::DropdownOption> options;
    for (const int amount : kOrderAmounts)
        options.push_back({RedIf(!CanOrder(item, amount), fmt::format("x{}", amount))});
    // New options close the list, which a mere message of the server must not do under the player's finger.
    constexpr auto kText = &ui::DropdownOption::Text;
    // Only the texts are compared. RedIf puts its colour into the text, so an amount that becomes
    // affordable counts as a change.
    if (!std::ranges::equal(options, dropdown.Options(), {}, kText, kText)) dropdown.SetOptions(std::move(options));
}

void SetOrderButtonUsable(const WorkshopWidgets& widgets, std::string_view path, bool usable) {
    widgets.OrderConfirmation->Object().Find<ui::Button>(path)->SetInteractable(usable);
}

}  // namespace

void UiManager::PopulatePlaceOrder(int itemId) {
    const IngameUiLayout& widgets = Widgets();
    SetShown(widgets.OrderConfirmation, true);
    SetSprite(widgets.OrderConfItemImage, CraftablesSO.GetCraftableById(itemId));
    SelectedItemToCraft = FindCraftable(itemId);
    // An unknown id leaves nothing selected, and SendOrder then sends no request.
    if (!SelectedItemToCraft) return;

    const KeshServer::CraftableItem& item = *SelectedItemToCraft;
    SetText(widgets.OrderConfItemName, item.Name);
    OfferAmounts(*widgets.AmountDropDown, item);
    SetOrderButtonUsable(widgets, "PopUp/Content/Button Cancel", CanOrder(item, 1));
    // The drop-down may keep its place from the last item, so the amount, the time and the accept
    // button are worked out again for this one.
    OnAmountValueChange(widgets.AmountDropDown->Value());
}

void UiManager::OnAmountValueChange(int selection) {
    if (!SelectedItemToCraft || selection < 0 || selection >= std::ssize(kOrderAmounts)) return;
    SelectedAmountToCraft = kOrderAmounts[selection];
    // Place 2 is the amount 10, so an item of 30 seconds takes 300. A product too large for the
    // type stops at its limit instead of wrapping.
    const int64_t seconds = SaturatingMultiply(SelectedItemToCraft->TimeToCraft, SelectedAmountToCraft);
    SetText(Widgets().TimeRequiredText, KeshServer::EngineExtensions::ToTime(seconds));
    SetOrderButtonUsable(Widgets(), "PopUp/Content/Button Accept",
                         CanOrder(*SelectedItemToCraft, SelectedAmountToCraft));
}

void UiManager::PlaceOrder() {
    SendOrder(SelectedAmountToCraft);
}

void UiManager::PlaceOrderMax() {
    SendOrder(StaticManager::Instance()->Inventory->HowManyCanCraft(KeshServer::OrEmpty(SelectedItemToCraft)));
}

void UiManager::SendOrder(int64_t amount) {
    if (SelectedItemToCraft) {
        PlaySound(SFXSound::OrderPlaced);
        NetworkManager::Instance()->Send(KeshServer::CraftingOrderReq(SelectedItemToCraft->CraftableId, amount));
    }
    ShowHideWindow(GamePanel::OrderConfrimation);
}

void UiManager::OnOrderSelect(int orderId) {
    PlaySound(SFXSound::ButtonClick);
    // The id is looked up in the hub's present queue, and an order that has left it opens no
    // pop-up.
    const auto& orders = KeshServer::OrEmpty(StaticManager::Instance()->CraftingQ).CraftingOrders;
    if (const auto order = KeshServer::FindBy(orders, &KeshServer::CraftingOrder::OrderId, orderId)) {
        PopulateOrderCancelation(order);
    }
}

void UiManager::PopulateOrderCancelation(const std::shared_ptr<KeshServer::CraftingOrder>& order) {
    // Stored before the fill, which dereferences it.
    OrderToCancel = order;
    ShowHideWindow(GamePanel::OrderCancelation);
    FillOrderCancelation();
}

void UiManager::FillOrderCancelation() const {
    const IngameUiLayout& widgets = Widgets();
    SetText(widgets.OCAmmount, fmt::format("x{}", OrderToCancel->AmountToCraft));
    SetSprite(widgets.OrderCancItemImage, CraftablesSO.GetCraftableById(OrderToCancel->CraftableId));
    SetText(widgets.OrderCancItemName, GetCraftableName(OrderToCancel->CraftableId));
}

void UiManager::ConfirmOrderCancelation() {
    PlaySound(SFXSound::ButtonClick);
    // Taking the order out of the state makes a second confirmation send nothing.
    if (const auto order = std::exchange(OrderToCancel, nullptr)) {
        NetworkManager::Instance()->Send(KeshServer::CraftingOrderCancelation(order->OrderId));
    }
    ShowHideWindow(GamePanel::OrderCancelation);
}

}  // namespace tavo
