#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::ShowHideAuctionHouse() {
    ToggleShown(Widgets().AHPanel);
}

void UiManager::RefreshMarket() {
    KeshServer::ReplaceIfPresent(LatestAuctionsData, StaticManager::Instance()->LatestAuctionsData);
}

}  // namespace tavo
