#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// The terrain, the water, the navigation surface and the sale of land.
void AddIsland(const TownScene& town);

}  // namespace tavo
