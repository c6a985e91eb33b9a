#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

/// The bubble beside the selected building, and the templates of its rows, its buttons and its colour chooser.
void AddBuildingInfo(const TownScene& town);

}  // namespace tavo
