#pragma once

#include <array>

#include "engine/core/math.h"

namespace tavo::test {

/// The window sizes that every screen must fit: phones and tablets on their side, a laptop, and two phones upright.
inline constexpr std::array<Vector2Int, 6> kScreenSizes{
    {{1280, 720}, {2400, 1080}, {1024, 768}, {1366, 768}, {720, 1280}, {1080, 2400}}};

}  // namespace tavo::test
