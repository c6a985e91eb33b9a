#pragma once

#include "engine/json/data_node.h"
#include "engine/render/picture.h"

namespace tavo {

/// Five moments, side by side, of an entry of the skill effect catalogue, shown on two figures as a battle would.
Picture FilmEffect(const DataNode& entry, int cellPixels);

}  // namespace tavo
