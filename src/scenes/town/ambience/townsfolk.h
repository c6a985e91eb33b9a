#pragma once

#include <vector>

#include "engine/scene/object_template.h"

namespace tavo {

/// The walkers of assets/town/townsfolk.json. Throws AssetError.
std::vector<ObjectTemplate> LoadTownsfolk();

}  // namespace tavo
