/*
 * Clamps the content's preferred size to the limits kept for each axis; an axis without limits
 * gives no size, so callers can fall back on another.
 */
#include "engine/ui/layout/content_fitter.h"

#include <algorithm>

namespace tavo::ui {

ContentFitter& ContentFitter::Fit(Axis axis, float min, float max) {
    // The maximum is raised to at least the minimum because std::clamp requires that order.
    Change(limits_[IndexOf(axis)], std::optional(Limits{min, std::max(min, max)}));
    return *this;
}

std::optional<float> ContentFitter::FittedSize(Axis axis) const {
    const std::optional<Limits>& limits = limits_[IndexOf(axis)];
    if (!limits) return std::nullopt;
    return std::clamp(MeasureContent(Area(), axis).Preferred, limits->Min, limits->Max);
}

}  // namespace tavo::ui
