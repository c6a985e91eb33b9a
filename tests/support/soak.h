#pragma once

#include <cstdlib>

namespace tavo::test {

/// Whether the tests that have a long form are to run it: TAVO_SOAK=1.
inline bool Soaking() {
    return std::getenv("TAVO_SOAK") != nullptr;
}

}  // namespace tavo::test
