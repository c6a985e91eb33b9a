#pragma once

#include "engine/ui/draw/graphic.h"

namespace tavo {

/// A bar filled from the left in its colour, with notches and a trail behind the fill.
class SegmentedBar final : public ui::Graphic {
public:
    void Paint(ui::Painter& painter) override;

    float Percent = 1;         ///< The filled fraction.
    float DamagesPercent = 0;  ///< The fraction that the trail covers.
    float Steps = 1;           ///< Segments in the whole bar; the last may be partial.
    Color TrailColor = kWhite;
    Color NotchColor = kBlack;
    Color GlossColor = kClear;  ///< Over the upper part of the fill.
};

}  // namespace tavo
