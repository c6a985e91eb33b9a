#include <map>

#include "core/hub/static_manager.h"
#include "town_ui/ui_manager.h"

namespace tavo {

void UiManager::RefreshBuilder() {
    std::multimap<std::optional<int>, std::shared_ptr<KeshServer::Building>> byLevel;
    for (const auto& entry : StaticManager::Instance()->AvailableBuildings)
        byLevel.emplace(entry->RequiredLevel, entry);
    AvailableBuildings.clear();
    for (const auto& [level, entry] : byLevel) AvailableBuildings.push_back(entry);
}

void UiManager::FilterBuildings(int filter) {
    BuildingsActiveFilter = filter;
    if (Hints) Hints->OnBuildingsPanelShowing();
}

}  // namespace tavo
