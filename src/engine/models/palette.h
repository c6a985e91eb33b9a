#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace tavo {

/// The colour `name` of assets/models/palette.json.
std::optional<Color> PaletteColor(std::string_view name);

}  // namespace tavo
