#include "base/constants.h"
#include "base/time_formats.h"
#include "core/hub/static_manager.h"
#include "engine/platform/local_settings.h"
#include "engine/ui/controls/toggle.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::ShowHideWorkshop() {
    const IngameUiLayout& widgets = Widgets();
    SetShown(widgets.BuilderPanel, false);
    SetShown(widgets.QuestPanel, false);
    if (KeshServer::Utilities::IsLandscape()) ToggleShown(widgets.WorkshopPanel);
    if (!IsOpen(widgets.WorkshopPanel)) SelectedItemToCraft = nullptr;
    SetShown(widgets.SOCPanel, false);
    CheckNotificationButtons();
}

void UiManager::RefreshWorkshop() {
    const StaticManager& hub = *StaticManager::Instance();
    const IngameUiLayout& widgets = Widgets();
    if (!hub.AvailiableCraftables.empty()) AvailiableCraftables = hub.AvailiableCraftables;
    KeshServer::ReplaceIfPresent(CraftingQ, hub.CraftingQ);

    ShortBlueprints = LocalSettings::GetInt(Constants::Prefs::WorkShop::ShortBlueprints, 1) == 1;
    if (widgets.ShortBlueprintsToggle) widgets.ShortBlueprintsToggle->SetOnWithoutNotify(ShortBlueprints);
}

void UiManager::ShowQueueTotals() const {
    const IngameUiLayout& widgets = Widgets();
    if (!IsOpen(widgets.WorkshopPanel)) return;
    const KeshServer::CraftingQueue& queue = KeshServer::OrEmpty(CraftingQ);
    const auto& orders = queue.CraftingOrders;
    const std::string time = orders.empty() ? "00:00" : KeshServer::Utilities::ToTimeLeft(orders.back()->CompletionTS);
    SetText(widgets.TotalTime, fmt::format("Total: {}", time));
    SetText(widgets.TotalOrders, fmt::format("Orders: {}/{}", orders.size(), queue.MaxOrders));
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
