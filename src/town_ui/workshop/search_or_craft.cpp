#include "core/hub/static_manager.h"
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
    using KeshServer::OrEmpty;
    const IngameUiLayout& widgets = Widgets();
    if (IsOpen(widgets.SOCPanel)) SelectedItemToCraft = nullptr;
    if (!ToggleShown(widgets.SOCPanel)) return;

    const StaticManager& hub = *StaticManager::Instance();
    if (auto* search = widgets.SOCPanel->Object().Find<ui::Button>("PopUp/Content/Button Accept")) {
        search->SetInteractable(OrEmpty(OrEmpty(hub.LoggedUser).LevelDets).Level >=
                                OrEmpty(hub.SharedAppSettings).AHRequiredLevel);
    }
    const KeshServer::CraftableItem& item = OrEmpty(SelectedItemToCraft);
    SetSprite(widgets.SOCItemImage, CraftablesSO.GetCraftableById(item.CraftableId));
    SetText(widgets.SOCItemName, item.Name);
    if (Hints) Hints->OnSOCPanelShowing();
}

}  // namespace tavo
