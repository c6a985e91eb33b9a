#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// Day and night, the clouds and the townsfolk, for the world that AddTownWorld has made.
void AddAmbience(const TownScene& town);

}  // namespace tavo
