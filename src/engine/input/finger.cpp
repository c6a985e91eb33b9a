/*
 * Reduces a set of fingers to a pan centre and a pinch ratio, and computes a smoothing factor,
 * without keeping state. The same helpers measure the current or the previous frame, chosen by a
 * pointer to member.
 */
#include "engine/input/finger.h"

#include <cmath>

namespace tavo {
namespace {

using FingerPoint = Vector2 Finger::*;

Vector2 MeanOf(std::span<const Finger> fingers, FingerPoint point) {
    Vector2 sum{0};
    for (const Finger& finger : fingers) sum += finger.*point;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// A sum serves as well as a mean, because the count cancels in the ratio: two fingers going from
// 100 to 150 pixels apart give 150 / 100 = 1.5.
float SpreadOf(std::span<const Finger> fingers, FingerPoint point) {
    const Vector2 centre = MeanOf(fingers, point);
    float sum = 0;
    for (const Finger& finger : fingers) sum += glm::distance(finger.*point, centre);
    return sum;
}

}  // namespace

Vector2 PanCentre(std::span<const Finger> fingers) {
    return MeanOf(fingers, &Finger::Position);
}

Vector2 LastPanCentre(std::span<const Finger> fingers) {
    return MeanOf(fingers, &Finger::LastPosition);
}

float PinchScale(std::span<const Finger> fingers) {
    const float last = SpreadOf(fingers, &Finger::LastPosition);
    // A single finger is its own centre, so its spread is 0 and the scale stays 1.
    return last > 0 ? SpreadOf(fingers, &Finger::Position) / last : 1;
}

float DampingFactor(float speed, float seconds) {
    // Speed 10 for 0.1 seconds gives about 0.63; two steps of half the time leave the same
    // remainder.
    return speed < 0 ? 1 : 1 - std::exp(-speed * seconds);
}

}  // namespace tavo
