/*
 * Maps progress to eased progress and names to eases. Both rely on one numbering: after Linear,
 * each family takes three consecutive values, in the order of kEaseForms, so the enum and the two
 * tables must change together.
 */
#include "engine/time/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace tavo {
namespace {

float BounceOut(float t) {
    // This is kSpan squared, which makes neighbouring arcs meet at height 1: half a span from its
    // centre, the second gives 0.25 + 0.75.
    constexpr float kStiffness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float floor) {
        return kStiffness * (t - centre / kSpan) * (t - centre / kSpan) + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// A curve in its "In" form, from which "Out" and "InOut" are mirrored.
struct EaseFamily {
    std::string_view Name;
    float (*In)(float);
};

// In the order of Ease.
constexpr std::array kEaseFamilies{
    EaseFamily{"Sine", [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }},
    EaseFamily{"Quad", [](float t) { return t * t; }},
    EaseFamily{"Cubic", [](float t) { return t * t * t; }},
    EaseFamily{"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    EaseFamily{"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    EaseFamily{"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};
constexpr std::array<std::string_view, 3> kEaseForms{"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are fixed here because a curve may miss them: Expo gives about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad is 5, so index 4: family 1, Quad, and form 1, Out.
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = kEaseFamilies[index / kEaseForms.size()].In;
    switch (index % kEaseForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // The second half is the first turned about the middle: InOutQuad at 0.75 gives 1 - 0.25 /
        // 2 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int value = 1;
    for (const EaseFamily& family : kEaseFamilies) {
        for (const std::string_view form : kEaseForms) {
            if (name == std::string(form).append(family.Name)) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace tavo
