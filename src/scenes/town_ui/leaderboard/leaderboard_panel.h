#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

kit::Node LeaderboardPanel(const TownLayout& layout);

}  // namespace tavo
