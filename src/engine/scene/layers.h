#pragma once

#include <cstdint>

namespace tavo {

/// A set of the layers 0..31 of scene objects, a bit for each.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~0u;

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace tavo
