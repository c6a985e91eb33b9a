/*
 * Declares the builder of the shop for one orientation.
 */
#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

kit::Node StorePanel(const TownLayout& layout);

}  // namespace tavo
