/*
 * Draws particles without storing any. On each paint the place, size and opacity of every speck
 * are worked out afresh from the clock and the speck's index, so the sole state is the moment at
 * which a burst began. A separate helper makes a widget spring to full size with a tween.
 */
#include "scenes/arena/flourish/sparks.h"

#include <cmath>
#include <numbers>

#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/sprites/sprite_library.h"

namespace tavo {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The `index`th of a series that spreads evenly over 0..1; each irrational `step` gives another series.
float Scatter(int index, float step) {
    // One is added so that the first value is not 0 in every series. With a step of the square
    // root of 2 the series runs 0.41, 0.83, 0.24.
    return glm::fract(static_cast<float>(index + 1) * step);
}

}  // namespace

void RisingEmbers::Paint(ui::Painter& painter) {
    constexpr int kCount = 26;
    constexpr float kLargestRadius = 6;
    constexpr float kSway = 9;
    const Rect room = Area().LocalRect();
    const ui::Patch glow = painter.PatchOf(*ui::FindSprite("skin/glow"), Vector2(2 * kLargestRadius));
    for (int ember = 0; ember < kCount; ++ember) {
        const float risesPerSecond = glm::mix(0.12f, 0.3f, Scatter(ember, std::numbers::sqrt2_v<float>));
        // Age runs from 0 at the bottom to 1 at the top and then wraps, which takes between 3.3
        // and 8.3 seconds. The scattered offset keeps the embers from starting together, and the
        // opacity below is 0 at both ends, which hides the jump back down.
        const float age = glm::fract(Clock::RealNow() * risesPerSecond + Scatter(ember, std::numbers::e_v<float>));
        Vector2 place = room.Min + room.Size() * Vector2(Scatter(ember, std::numbers::phi_v<float>), age);
        place.x += kSway * std::sin(age * kFullTurn + static_cast<float>(ember));
        const float radius = kLargestRadius * glm::mix(0.4f, 1.0f, Scatter(ember, std::numbers::sqrt3_v<float>));
        painter.Draw(glow, {place - radius, place + radius}, GetColor().WithAlpha(std::sin(age * kFullTurn / 2)));
    }
}

void SparkBurst::Play() {
    playedAt_ = Clock::RealNow();
}

void SparkBurst::Paint(ui::Painter& painter) {
    constexpr int kCount = 28;
    constexpr float kSeconds = 0.9f;
    constexpr float kTrail = 0.12f;
    constexpr float kThickness = 2.5f;
    // A burst that was never played counts as finished, so nothing is drawn before the first Play.
    const float age = playedAt_ ? (Clock::RealNow() - *playedAt_) / kSeconds : 1;
    if (age >= 1) return;

    const Rect room = Area().LocalRect();
    const float head = Evaluate(Ease::OutCubic, age);
    // The tail follows the same path 0.12 of the burst's life behind the head. At age 0.5 the head
    // has covered 0.88 of its flight and the tail 0.76; both slow down, so the streak shrinks as
    // it arrives.
    const float tail = Evaluate(Ease::OutCubic, std::max(age - kTrail, 0.0f));
    for (int spark = 0; spark < kCount; ++spark) {
        const float angle = kFullTurn * Scatter(spark, std::numbers::phi_v<float>);
        const float reach = glm::mix(0.2f, 0.5f, Scatter(spark, std::numbers::sqrt2_v<float>));
        // Multiplying by the room's size makes the burst an ellipse in an oblong room. With a
        // reach of at most 0.5 no spark passes the edge.
        const Vector2 flight = Vector2(std::cos(angle), std::sin(angle)) * room.Size() * reach;
        painter.DrawStroke(room.Centre() + flight * tail, room.Centre() + flight * head, kThickness * (1 - age / 2),
            GetColor().WithAlpha(1 - age * age));
    }
}

// Ends the widget's running tweens first, so that two of them never pull at its scale, and
// finishes at scale 1 whatever the scale was before.
void PopIn(SceneObject& widget, float fromScale, float seconds) {
    Tween::KillAllOf(&widget);
    widget.SetLocalScale(Vector3(fromScale));
    Tween::Scale(widget, Vector3(1), seconds).SetEase(Ease::OutBack).UseRealTime();
}

}  // namespace tavo
