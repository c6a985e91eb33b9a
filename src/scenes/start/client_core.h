#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// Adds and connects the managers that have nothing to show: connection, scene flow, settings, sound, render scale, ads
/// and the avatar store.
void AddClientCore(const TownScene& town);

}  // namespace tavo
