#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace tavo::test {

/// The window sizes that every screen must fit: on their side from a tablet's 4:3 through 16:10, 16:9 and a laptop to a
/// phone's 20:9; upright a phone from 9:16 to 9:20, and a tablet, which shows the screen of 9:16 with bars beside it. A
/// layout that holds at two shapes is not taken to hold between them: 16:10 is here because layouts once held at 4:3
/// and 16:9 and not at it.
inline constexpr std::array<Vector2Int, 8> kScreenSizes{
    {{1280, 720}, {2400, 1080}, {1024, 768}, {1280, 800}, {1366, 768}, {720, 1280}, {1080, 2400}, {768, 1024}}};

/// How many of kScreenSizes are upright, or else on their side.
constexpr int SizesHeld(bool upright) {
    return static_cast<int>(
        std::ranges::count_if(kScreenSizes, [upright](Vector2Int size) { return (size.x < size.y) == upright; }));
}

}  // namespace tavo::test
