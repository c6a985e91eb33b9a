/*
 * Wraps widgets so that they animate whenever they are enabled, and offers a turning sunburst.
 * Sliding and stamping are one motion with different settings: a single progress value drives
 * position, scale and opacity together. The rays have no end and turn a little on each frame by
 * real time.
 */
#include "scenes/arena/flourish/entrances.h"

#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/fade_group.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

constexpr float kEntranceSeconds = 0.35f;
constexpr float kStampScale = 3;
constexpr float kRayDegreesPerSecond = 12;

/// Fades its widget in from another place and size.
class Entrance final : public ui::Widget {
public:
    // The resting place is read once, before any motion. Read on each enable, it could be a place
    // halfway through an interrupted entrance.
    void OnCreate() override { home_ = Area().AnchoredPosition(); }

    void OnEnable() override {
        Tween::KillAllOf(this);
        // Puts the widget at its start at once, or it would stand in full view at its resting
        // place during the delay.
        Show(0);
        Tween::Progress(kEntranceSeconds, WeakBind(this, &Entrance::Show))
            .SetEase(Ease::OutBack)
            .SetDelay(Delay)
            .BindTo(this);
    }

    Vector2 Offset{0};
    float Scale = 1;
    float Delay = 0;

private:
    // The easing overshoots, so progress passes 1 before it settles. At 1.1 a stamp that began at
    // scale 3 is briefly at 0.8, while opacity is held at 1.
    void Show(float progress) const {
        Area().SetAnchoredPosition(home_ + Offset * (1 - progress));
        Object().SetLocalScale(Vector3(glm::mix(Scale, 1.0f, progress)));
        Object().Get<ui::FadeGroup>()->Alpha = std::min(progress, 1.0f);
    }

    Vector2 home_{0};
};

class TurningRays final : public Component {
public:
    void OnFrame() override {
        Object().SetLocalRotation(
            FromEuler({0, 0, -kRayDegreesPerSecond * Clock::RealDelta()}) * Object().LocalRotation());
    }
};

// Fade belongs to the effect, since Show uses the widget's FadeGroup without checking for it.
kit::Node Entering(const kit::Node& widget, Vector2 offset, float scale, float delay) {
    return widget.Fade().With<Entrance>([=](Entrance& entrance) {
        entrance.Offset = offset;
        entrance.Scale = scale;
        entrance.Delay = delay;
    });
}

}  // namespace

kit::Node SlidingIn(const kit::Node& widget, Vector2 offset, float delay) {
    return Entering(widget, offset, 1, delay);
}

kit::Node StampedIn(const kit::Node& widget, float delay) {
    return Entering(widget, Vector2(0), kStampScale, delay);
}

kit::Node Sunburst(Color color, float size) {
    return kit::Icon("Rays", "arena/rays", size).Tint(color).At(ui::kCentre).With<TurningRays>();
}

}  // namespace tavo
