#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

/// The list of delivery orders.
kit::Node QuestPanel(const TownLayout& layout);

/// The bubble over a visitor on the map. It is a canvas of its own, which serves both orientations.
kit::Node MapQuestPanel(UiManager& manager);

}  // namespace tavo
