#pragma once

#include <array>
#include <string_view>

#include "scenes/kit/theme.h"

namespace tavo {

struct RarityLook {
    std::string_view Name;
    Color Tint;
};

/// From common upwards, in the colours of the items' frames.
inline constexpr std::array<RarityLook, 4> kRarityLooks{
    {{"Common", theme::kCream}, {"Rare", theme::kBlue}, {"Mythic", theme::kViolet}, {"Legendary", theme::kOrange}}};

}  // namespace tavo
