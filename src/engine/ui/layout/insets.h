#pragma once

#include "engine/core/geometry.h"

namespace tavo::ui {

/// Distances from the four edges of a rectangle towards its inside.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vector2(Left, Bottom), rect.Max - Vector2(Right, Top)}; }

    bool operator==(const Insets&) const = default;
};

}  // namespace tavo::ui
