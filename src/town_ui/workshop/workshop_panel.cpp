/*
 * Opens, fills and refreshes the workshop panel, and turns clicks on the list or the recipe tree
 * into a selected item. RefreshWorkshop brings craftables and queue from StaticManager into the
 * manager's own members, which the lists, the lookups and the diagram then read.
 * SelectedItemToCraft ties the parts together: it decides whether a recipe is drawn, which pop-ups
 * may stay open and what a click in the tree does.
 */
#include "base/constants.h"
#include "base/time_formats.h"
#include "core/hub/static_manager.h"
#include "engine/platform/local_settings.h"
#include "engine/ui/controls/toggle.h"
#include "town_ui/craftable_list/craftable_list_adapter.h"
#include "town_ui/recipe_tree/craft_ui_drawer.h"
#include "town_ui/ui_manager.h"
#include "town_ui/workshop/crafting_order_adapter.h"

namespace tavo {

void UiManager::ShowHideWorkshop() {
    const IngameUiLayout& widgets = Widgets();
    SetShown(widgets.BuilderPanel, false);
    SetShown(widgets.QuestPanel, false);
    if (KeshServer::Utilities::IsLandscape()) ToggleShown(widgets.WorkshopPanel);
    // Tested after the toggle, so closing the panel drops the selection while opening it keeps
    // one.
    if (!IsOpen(widgets.WorkshopPanel)) SelectedItemToCraft = nullptr;
    FillWorkshopLists();
    SetShown(widgets.SOCPanel, false);
    CraftDrawer->Clear();
    CheckNotificationButtons();
}

void UiManager::FillWorkshopLists() const {
    Widgets().CraftableListView->SetItems(AvailiableCraftables, true);
    Widgets().CraftingQueueListView->SetItems(KeshServer::OrEmpty(CraftingQ).CraftingOrders);
}

void UiManager::RefreshWorkshop() {
    const StaticManager& hub = *StaticManager::Instance();
    const IngameUiLayout& widgets = Widgets();
    // An empty list in the hub leaves the former craftables in place.
    if (!hub.AvailiableCraftables.empty()) AvailiableCraftables = hub.AvailiableCraftables;
    KeshServer::ReplaceIfPresent(CraftingQ, hub.CraftingQ);

    ShortBlueprints = LocalSettings::GetInt(Constants::Prefs::WorkShop::ShortBlueprints, 1) == 1;
    // A notification would run the toggle's listeners for a value that was loaded, not chosen.
    widgets.ShortBlueprintsToggle->SetOnWithoutNotify(ShortBlueprints);
    widgets.CraftableListView->UpdateInventory(*hub.Inventory);
    if (IsOpen(widgets.WorkshopPanel)) FillWorkshopLists();
    if (!SelectedItemToCraft) {
        CraftDrawer->Erase();
        return;
    }
    if (IsOpen(widgets.WorkshopPanel)) CraftDrawer->DrawCraftingDiagram(*SelectedItemToCraft, &AvailiableCraftables);
    // This looks the item up again by its id, so the selection moves to the object in the present
    // list, or to null if the item is gone.
    if (IsOpen(widgets.OrderConfirmation)) PopulatePlaceOrder(SelectedItemToCraft->CraftableId);
}

// Brings the pop-ups in line with the state, hiding those whose item or order is no longer held.
// The null tests must stay, since FillOrderCancelation dereferences the order.
void UiManager::CatchUpWorkshopPopUps() const {
    const IngameUiLayout& widgets = Widgets();
    if (SelectedItemToCraft) {
        FillSearchOrCraft();
    } else {
        SetShown(widgets.SOCPanel, false);
        SetShown(widgets.OrderConfirmation, false);
    }
    if (OrderToCancel) {
        FillOrderCancelation();
    } else {
        SetShown(widgets.OrderCancelation, false);
    }
}

std::shared_ptr<KeshServer::CraftableItem> UiManager::FindCraftable(int itemId) const {
    return KeshServer::FindBy(AvailiableCraftables, &KeshServer::CraftableItem::CraftableId, itemId);
}

std::string UiManager::GetCraftableName(int itemId) const {
    return KeshServer::OrEmpty(FindCraftable(itemId)).Name;
}

void UiManager::OnCraftableSelect(int craftableId, bool scroll, int aHQuantity) {
    // An open AHPanel takes the click first, and the selection is not set here in that case. A
    // click that neither panel can use makes no sound.
    if (IsOpen(Widgets().AHPanel)) {
        SearchMarketFor(craftableId, scroll, aHQuantity);
    } else if (const auto item = FindCraftable(craftableId); item && IsOpen(Widgets().WorkshopPanel)) {
        SelectedItemToCraft = item;
        ShowRecipe(scroll);
    } else {
        return;
    }
    PlaySound(SFXSound::ButtonClick);
}

void UiManager::ShowRecipe(bool scroll) {
    CraftableListAdapter& list = *Widgets().CraftableListView;
    if (scroll) list.ScrollToSelectedItem(SelectedItemToCraft->CraftableId);
    // The list's mark follows a choice that was made in the tree.
    list.Refresh();
    // Drawn before the hint, which is handed the diagram's layer container.
    CraftDrawer->DrawCraftingDiagram(*SelectedItemToCraft, &AvailiableCraftables);
    if (Hints && SelectedItemToCraft->Tier > 1) Hints->OnCraftableSelect(CraftDrawer->DiagramLayerContainer());
}

void UiManager::OnTreeDiagramItemClick(int itemId, const Lorvane::Data&) {
    Log::Info("OnTreeDiagramItemClick: {}", itemId);
    // The first click on an item selects it, and a click on the item already selected opens the
    // order pop-up.
    if (SelectedItemToCraft && SelectedItemToCraft->CraftableId == itemId) {
        PopulatePlaceOrder(itemId);
    } else {
        OnCraftableSelect(itemId, false, 0);
    }
}

void UiManager::OnShortBlueprints(int) {
    ShortBlueprints = Widgets().ShortBlueprintsToggle->IsOn();
    LocalSettings::SetInt(Constants::Prefs::WorkShop::ShortBlueprints, ShortBlueprints ? 1 : 0);
    if (SelectedItemToCraft) OnCraftableSelect(SelectedItemToCraft->CraftableId, false, 0);
}

void UiManager::ShowQueueTotals() const {
    const IngameUiLayout& widgets = Widgets();
    if (!IsOpen(widgets.WorkshopPanel)) return;
    const KeshServer::CraftingQueue& queue = KeshServer::OrEmpty(CraftingQ);
    const auto& orders = queue.CraftingOrders;
    // Orders are made one after another, so the completion of the last ends the whole queue. The
    // test for an empty queue guards back().
    const std::string time = orders.empty() ? "00:00" : KeshServer::Utilities::ToTimeLeft(orders.back()->CompletionTS);
    SetText(widgets.TotalTime, fmt::format("Total: {}", time));
    SetText(widgets.TotalOrders, fmt::format("Orders: {}/{}", orders.size(), queue.MaxOrders));
}

}  // namespace tavo
