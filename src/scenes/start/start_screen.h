#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// Adds the canvas "StartScreen": the title picture and the hub's loading, login, server-select and update panels.
void AddStartScreen(const TownScene& town);

}  // namespace tavo
