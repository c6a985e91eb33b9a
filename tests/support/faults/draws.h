/*
 * Draws chances and list elements from the generator it is given, so that a seed repeats them.
 */
#pragma once

#include <iterator>

#include "engine/core/random.h"

namespace tavo::test {

inline bool OneIn(int times, Random& random) {
    return random.Range(0, times) == 0;
}

/// `choices` must not be empty.
const auto& DrawFrom(const auto& choices, Random& random) {
    // Range leaves out its upper bound, so the size itself is not drawn.
    return *std::next(std::begin(choices), random.Range(0, static_cast<int>(std::size(choices))));
}

}  // namespace tavo::test
