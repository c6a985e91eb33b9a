#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

/// A list at the right edge in landscape, a grid in the lower half in portrait.
kit::Node BuilderPanel(const TownLayout& layout);
/// The details of one of its buildings. It must be built after the builder.
kit::Node BuildInfoPanel(const TownLayout& layout);

}  // namespace tavo
