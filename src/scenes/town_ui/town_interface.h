#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// The HUD and the town's panels, in a landscape and a portrait layout.
void AddTownInterface(const TownScene& town);

}  // namespace tavo
