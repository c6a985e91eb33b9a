#pragma once

#include "protocol/records/building.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class BuildingsAdapter;

struct BuilderWidgets {
    Ref<ui::Rectangle> BuilderPanel;
    Ref<ui::Rectangle> BuildInfoPanel;
    Ref<BuildingsAdapter> BuildingsListView;       ///< A list in landscape and a grid in portrait.
    std::vector<Ref<ui::Toggle>> BuildingFilters;  ///< By filter number.
};

struct BuilderState {
    KeshServer::List<KeshServer::Building> AvailableBuildings;  ///< By the level that they require.
    int BuildingsActiveFilter = 0;
};

}  // namespace tavo
