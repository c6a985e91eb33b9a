#pragma once

#include "protocol/records/building.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class BuildingsAdapter;

/// Any other number shows all buildings too.
enum class BuildingFilter { All = 0, Housing = 1, GoldBonus = 2, XpBonus = 3, Storage = 4, Dirov = 5 };

struct BuilderWidgets {
    Ref<ui::Rectangle> BuilderPanel;
    Ref<ui::Rectangle> BuildInfoPanel;
    Ref<BuildingsAdapter> BuildingsListView;       ///< A list in landscape and a grid in portrait.
    std::vector<Ref<ui::Toggle>> BuildingFilters;  ///< By BuildingFilter.
};

struct BuilderState {
    KeshServer::List<KeshServer::Building> AvailableBuildings;  ///< By the level that they require.
    int BuildingsActiveFilter = 0;
};

}  // namespace tavo
