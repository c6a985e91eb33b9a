/*
 * Declares the builder of the settings panel for one orientation.
 */
#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

kit::Node SettingsPanel(const TownLayout& layout);

}  // namespace tavo
