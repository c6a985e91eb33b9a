#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::RefreshProfile() {
    const StaticManager& hub = *StaticManager::Instance();
    AvailableAvatars = KeshServer::AllOf<KeshServer::UserAvatar>(hub.AvailiablePurchasables);
    for (const auto& avatar : AvailableAvatars) {
        if (KeshServer::OrEmpty(hub.UserPurchasableInventory).GetPurchasableAmount(avatar->Id) != 0) avatar->Price = 0;
    }
    if (LoggedUser && IsOpen(Widgets().ProfilePanel)) PopulateProfilePanel();
}

void UiManager::PopulateProfilePanel() {}

void UiManager::PopulateAvatarSelection() {}

}  // namespace tavo
