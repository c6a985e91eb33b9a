#pragma once

#include "scenes/town_scene.h"

namespace tavo {

/// The heading of the town's camera, which the sun's goes by.
inline constexpr float kTownYaw = 32;

/// The island in its sea, what stands on it, the camera's rig, and "Daylight" below World: an Atmosphere with the
/// lights "MainLight" and "BackLight" as children.
void AddTownWorld(const TownScene& town);

}  // namespace tavo
