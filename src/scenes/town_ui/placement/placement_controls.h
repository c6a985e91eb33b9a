#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

/// The controls that follow a building while it is placed, and the button over one whose crystals are ready.
void AddPlacementControls(const TownScene& town);

}  // namespace tavo
