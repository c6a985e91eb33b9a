#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::OnQuestItemSelect(int craftableId, int amount) {
    SelectedItemToCraft = FindCraftable(craftableId);
    PlaySound(SFXSound::ButtonClick);
    if (!SelectedItemToCraft) return;
    CraftableAmountAH = amount;
    ShowHideWindow(GamePanel::SearchOrCraftPanel);
}

void UiManager::OnCraftItem() {
    // Closing the other panels forgets the item.
    const auto item = SelectedItemToCraft;
    // The workshop is to end up open: the switcher toggles it in landscape and leaves it as it is in portrait.
    SetShown(Widgets().WorkshopPanel, !KeshServer::Utilities::IsLandscape());
    ShowHideWindow(GamePanel::Workshop);
    if (item) OnCraftableSelect(item->CraftableId, true, 0);
}

void UiManager::ShowHideSearchOrCraft() {
    if (ToggleShown(Widgets().SOCPanel)) {
        FillSearchOrCraft();
        if (Hints) Hints->OnSOCPanelShowing();
    } else {
        SelectedItemToCraft = nullptr;
        RefreshWorkshop();
    }
}

void UiManager::FillSearchOrCraft() const {
    const IngameUiLayout& widgets = Widgets();
    const KeshServer::CraftableItem& item = KeshServer::OrEmpty(SelectedItemToCraft);
    widgets.SOCPanel->Object().Find<ui::Button>("PopUp/Content/Button Accept")->SetInteractable(IsMarketUnlocked());
    SetSprite(widgets.SOCItemImage, CraftablesSO.GetCraftableById(item.CraftableId));
    SetText(widgets.SOCItemName, item.Name);
}

}  // namespace tavo
