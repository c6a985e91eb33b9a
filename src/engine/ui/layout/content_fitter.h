#pragma once

#include <limits>

#include "engine/ui/layout/layout_part.h"

namespace tavo::ui {

/// Sizes its object to the text or layout group on it, around the pivot.
class ContentFitter : public LayoutPart {
public:
    /// Fits along `axis`, within the limits in dp. Neither axis is fitted at first.
    ContentFitter& Fit(Axis axis, float min = 0, float max = std::numeric_limits<float>::infinity());

    /// The size it wants along `axis`; none if that is not fitted.
    std::optional<float> FittedSize(Axis axis) const;

private:
    struct Limits {
        float Min = 0;
        float Max = 0;
        bool operator==(const Limits&) const = default;
    };

    std::optional<Limits> limits_[2];
};

}  // namespace tavo::ui
