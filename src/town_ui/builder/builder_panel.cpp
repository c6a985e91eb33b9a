/*
 * Prepares the list of buildings in the builder panel. CopyAvailableBuildings takes a sorted copy
 * from the hub, and FillBuilderList narrows it down to first-level buildings that pass the active
 * filter. Copying does not refresh the list, so a fill has to follow before a change shows.
 */
#include <map>

#include "core/hub/static_manager.h"
#include "engine/ui/controls/toggle.h"
#include "town_ui/builder/buildings_adapter.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

bool PassesFilter(const KeshServer::Building& building, BuildingFilter filter) {
    switch (filter) {
        case BuildingFilter::Housing: return building.Population != nullptr;
        case BuildingFilter::GoldBonus: return KeshServer::OrEmpty(building.QuestBonus).GoldBonus > 0;
        case BuildingFilter::XpBonus: return KeshServer::OrEmpty(building.QuestBonus).XpBonus > 0;
        case BuildingFilter::Storage: return building.ReservesBonus != nullptr;
        case BuildingFilter::Dirov: return building.DirovBonus != nullptr;
        default: return true;
    }
}

}  // namespace

void UiManager::CopyAvailableBuildings() {
    // A multimap keeps buildings of equal level, in the order they came, and an absent level sorts
    // before any number: levels 3, none, 1, 3 come out as none, 1, 3, 3.
    std::multimap<std::optional<int>, std::shared_ptr<KeshServer::Building>> byLevel;
    for (const auto& entry : StaticManager::Instance()->AvailableBuildings)
        byLevel.emplace(entry->RequiredLevel, entry);
    AvailableBuildings.clear();
    for (const auto& [level, entry] : byLevel) AvailableBuildings.push_back(entry);
}

void UiManager::FilterBuildings(int filter) {
    // Stored first because FillBuilderList reads it. It is kept even while the panel is closed and
    // nothing is filled.
    BuildingsActiveFilter = filter;
    FillBuilderList();
    if (Hints) Hints->OnBuildingsPanelShowing();
}

void UiManager::FillBuilderList() const {
    const IngameUiLayout& widgets = Widgets();
    if (!IsOpen(widgets.BuilderPanel)) return;

    KeshServer::List<KeshServer::Building> offered;
    std::ranges::copy_if(AvailableBuildings, std::back_inserter(offered), [this](const auto& entry) {
        // A new building always starts at its first level; the others are reached by upgrading.
        return entry->CanBeRemoved && entry->BuildingLevel == 0 &&
               PassesFilter(*entry, static_cast<BuildingFilter>(BuildingsActiveFilter));
    });
    widgets.BuildingsListView->SetItems(std::move(offered));
    for (int filter = 0; filter < std::ssize(widgets.BuildingFilters); ++filter) {
        // Setting the toggles silently keeps this refresh from being reported as a choice of
        // filter.
        widgets.BuildingFilters[filter]->SetOnWithoutNotify(filter == BuildingsActiveFilter);
    }
}

}  // namespace tavo
