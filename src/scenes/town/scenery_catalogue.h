#pragma once

#include <vector>

#include "town/scenery/scenery.h"

namespace tavo {

/// From assets/town/scenery.json. Throws AssetError.
std::vector<SceneryKind> LoadScenery();

/// The crags on a mountain of radius 1, which the camera keeps clear of.
ObjectTemplate PeakTemplate();

}  // namespace tavo
