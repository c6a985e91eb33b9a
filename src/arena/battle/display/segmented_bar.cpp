/*
 * Paints the bar in layers, each over the one before: trail, fill, gloss, then notches.
 */
#include "arena/battle/display/segmented_bar.h"

#include "engine/ui/draw/painter.h"

namespace tavo {
namespace {

constexpr float kNotchWidth = 1;
/// Notches closer together than this would hide the fill.
constexpr float kLeastNotchSpacing = 3;
constexpr float kGlossFrom = 0.55f;

}  // namespace

void SegmentedBar::Paint(ui::Painter& painter) {
    const Rect bar = Area().LocalRect();
    const auto part = [&bar](Vector2 from, Vector2 to) {
        return Rect{bar.Min + from * bar.Size(), bar.Min + to * bar.Size()};
    };
    // The comparison also turns NaN, as from 0 / 0 health, into an empty bar.
    const float filled = Percent > 0 ? Clamp01(Percent) : 0;
    if (DamagesPercent > 0) painter.Fill(part({filled, 0}, {Clamp01(filled + DamagesPercent), 1}), TrailColor);
    painter.Fill(part({0, 0}, {filled, 1}), GetColor());
    painter.Fill(part({0, kGlossFrom}, {filled, 1}), GlossColor);

    if (!(Steps > 1) || bar.Size().x / Steps < kLeastNotchSpacing) return;
    // Notches stay inside the fill: with 4 steps and 0.6 filled the limit is 2.4, so notches 1 and
    // 2 are drawn.
    for (int notch = 1; static_cast<float>(notch) < Steps * filled; ++notch) {
        const float x = bar.Min.x + bar.Size().x * static_cast<float>(notch) / Steps;
        painter.Fill({{x, bar.Min.y}, {x + kNotchWidth, bar.Max.y}}, NotchColor);
    }
}

}  // namespace tavo
