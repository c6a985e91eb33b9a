/*
 * Turns a list of points into a ribbon and hands it to the batch. Draw asks Course for world
 * positions afresh on each call, then gives each one a tint, a width and a place along the shape.
 * Wave, kinks, scrolling and fading are functions of age_ and seed_, which OnEnable sets anew and
 * Advance moves on, so drawing changes no state.
 */
#include "engine/effects/line_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/numbers.h"
#include "engine/effects/effect_batch.h"
#include "engine/effects/effect_stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr float kSmoothStepLength = 0.15f;
constexpr float kJaggedStepLength = 0.45f;
constexpr int kMinSteps = 4;
constexpr int kMaxSteps = 128;
/// Within this distance of its points a line returns to the straight course.
constexpr float kAnchorLength = 0.5f;

}  // namespace

void LineEffect::OnEnable() {
    EffectVisual::OnEnable();
    age_ = 0;
    seed_ = EngineState<EffectStage>().NewSeed();
}

void LineEffect::Draw(EffectBatch& batch) const {
    const float opacity = Opacity * (Life > 0 ? Fade.At(age_ / Life) : 1);
    if (opacity <= 0) return;
    const std::vector<Vector3> course = Course();
    std::vector<RibbonPoint> ribbon;
    for (const Vector3 position : course) {
        // The share goes by the count of positions, not by distance: five positions get 0, 0.25,
        // 0.5, 0.75 and 1. A course is either empty or has at least kMinSteps + 1 positions, so
        // the divisor is not 0.
        const float t = static_cast<float>(ribbon.size()) / static_cast<float>(course.size() - 1);
        ribbon.push_back({{position, Look.At(t, opacity)}, Width.At(t), t * Tiling - std::fmod(Scroll * age_, 1.0f)});
    }
    batch.AddRibbon(Look.Shape, ribbon);
}

std::vector<Vector3> LineEffect::Course() const {
    // The seed changes only when age_ * JagRate reaches another whole number, so the kinks hold
    // still between jumps instead of changing on each frame.
    EffectRandom random(seed_ + SaturateTo<uint32_t>(age_ * JagRate));
    std::vector<Vector3> course;
    for (size_t end = 1; end < Points.size(); ++end) {
        const Vector3 from = Object().ToWorld(Points[end - 1]);
        const Vector3 to = Goal && end + 1 == Points.size() ? Goal->Position() : Object().ToWorld(Points[end]);
        const float length = glm::distance(from, to);
        const Quaternion along = LookRotation(to - from);
        const float stepLength = Jag > 0 ? kJaggedStepLength : kSmoothStepLength;
        const int steps = std::clamp(ToInt32(length / stepLength), kMinSteps, kMaxSteps);
        // Later stretches skip step 0, which would repeat the end of the stretch before.
        for (int step = end == 1 ? 0 : 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float angle = (t * length / WaveLength - age_ * WaveSpeed) * 2 * std::numbers::pi_v<float>;
            const Vector3 stray =
                Vector3(std::cos(angle), std::sin(angle), 0) * Wave + random.InCube() * Vector3(Jag, Jag, 0);
            // The stray fades out near both ends, so the line passes exactly through its points.
            // On a stretch of length 4, t = 0.05 is 0.2 from the end and keeps 0.2 / 0.5 = 0.4 of
            // it.
            course.push_back(Lerp(from, to, t) + along * stray * Clamp01(std::min(t, 1 - t) * length / kAnchorLength));
        }
    }
    return course;
}

}  // namespace tavo
