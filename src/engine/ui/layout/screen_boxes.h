#pragma once

#include "engine/core/geometry.h"

namespace tavo::ui {

/// Boxes on the screen are worked out in floats and drawn on whole pixels, so two may miss each other, or a box its
/// room, by this much, in pixels.
constexpr float kRounding = 0.5f;

/// Whether `a` and `b` share more than a rounding each way: boxes that only touch do not meet.
inline bool Meet(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > kRounding && both.Height() > kRounding;
}

/// Whether `box` lies within `room`, or leaves it by no more than a rounding.
inline bool Inside(const Rect& box, const Rect& room) {
    return glm::all(glm::greaterThanEqual(box.Min, room.Min - kRounding)) &&
           glm::all(glm::lessThanEqual(box.Max, room.Max + kRounding));
}

}  // namespace tavo::ui
