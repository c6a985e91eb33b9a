#pragma once

#include "engine/core/math.h"

// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace tavo::ui {

inline constexpr Vector2 kTopLeft{0, 1};
inline constexpr Vector2 kTop{0.5f, 1};
inline constexpr Vector2 kTopRight{1, 1};
inline constexpr Vector2 kMiddleLeft{0, 0.5f};
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kMiddleRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0};
inline constexpr Vector2 kBottom{0.5f, 0};
inline constexpr Vector2 kBottomRight{1, 0};

enum class Axis { Horizontal, Vertical };

inline constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

/// The component of a vector that `axis` names.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace tavo::ui
