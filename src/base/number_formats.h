#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/color.h"

namespace tavo::KeshServer::Utilities {

/// With thousands separators: "1,234,567".
std::string ToMoneyFormat(int64_t amount);

/// "1st", "12th", "23rd".
std::string ToRank(int32_t rank);

/// At most seven significant digits and no trailing zeros: "1.5", "12".
std::string ToGeneralFormat(float value);

/// The values joined by " / ", all but the one at `highlightIndex` in `downlightColor`; -1 dims none.
std::string AppendValuesAndHighlight(std::span<const std::string> values, Color downlightColor, int highlightIndex);
std::string AppendValuesAndHighlight(std::span<const int32_t> values, Color downlightColor, int highlightIndex);
std::string AppendValuesAndHighlight(std::span<const float> values, Color downlightColor, int highlightIndex);

/// Like AppendValuesAndHighlight, but a value that is the same at every level is written once.
std::string AppendTimesAndHightlight(std::span<const float> values, Color downlightColor, int highlightIndex);

template <std::ranges::forward_range Values>
bool ContainsSameVal(const Values& values) {
    return std::ranges::adjacent_find(values, std::not_equal_to()) == std::ranges::end(values);
}

}  // namespace tavo::KeshServer::Utilities
