#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace tavo::test {

/// The window sizes that every screen must fit: on their side from the squarest tablet to the longest phone, a laptop,
/// and upright from a tablet to the longest phone. Between the shapes of these, a layout that holds at each of its
/// neighbours is not taken to hold: 16:10 and 3:4 are here because layouts once held at 4:3 and 16:9 and not at them.
inline constexpr std::array<Vector2Int, 8> kScreenSizes{{{1280, 720},
                                                         {2400, 1080},
                                                         {1024, 768},
                                                         {1280, 800},
                                                         {1366, 768},
                                                         {720, 1280},
                                                         {1080, 2400},
                                                         {768, 1024}}};

/// How many of kScreenSizes are upright, or else on their side.
constexpr int SizesHeld(bool upright) {
    return static_cast<int>(
        std::ranges::count_if(kScreenSizes, [upright](Vector2Int size) { return (size.x < size.y) == upright; }));
}

}  // namespace tavo::test
