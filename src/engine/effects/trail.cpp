/*
 * Records where its object has been as a list of ageing marks and draws them as one ribbon.
 * Advance drops expired marks and then appends at most one, which keeps the list in order of age
 * for Draw.
 */
#include "engine/effects/trail.h"

#include "engine/effects/effect_batch.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr float kMinMarkDistance = 0.03f;
/// Faster than this, in world units a second, the object was put somewhere else rather than moved there.
constexpr float kJumpSpeed = 90;

}  // namespace

void Trail::OnEnable() {
    EffectVisual::OnEnable();
    marks_.clear();
}

void Trail::Advance(float seconds) {
    for (Mark& mark : marks_) mark.Age += seconds;
    std::erase_if(marks_, [this](const Mark& mark) { return mark.Age > Life; });

    const Vector3 position = Object().Position();
    // Without marks the distance counts as just enough, so the first position is recorded at once.
    const float moved = marks_.empty() ? kMinMarkDistance : glm::distance(marks_.back().Position, position);
    if (moved < kMinMarkDistance) return;
    // A step of 0.02 seconds allows 0.03 + 90 x 0.02 = 1.83 units; beyond that the old marks go,
    // or the ribbon would stretch across the gap.
    if (moved > kMinMarkDistance + kJumpSpeed * seconds) marks_.clear();
    marks_.push_back({position});
}

void Trail::Draw(EffectBatch& batch) const {
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks_) {
        // Runs from 0 for a new mark to 1 at the end of its life.
        const float t = mark.Age / Life;
        ribbon.push_back({{mark.Position, Look.At(t, Opacity)}, Width.At(t), 1 - t});
    }
    batch.AddRibbon(Look.Shape, ribbon);
}

}  // namespace tavo
