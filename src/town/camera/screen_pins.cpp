#include "town/camera/screen_pins.h"

#include <optional>

#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo {
namespace {

/// In dp: the counters along the top of the view and the buttons along its bottom.
constexpr ui::Insets kTakenByHud{.Left = 8, .Top = 44, .Right = 8, .Bottom = 84};

/// A point behind the camera would show on the opposite side, so it is brought forward first.
Vector2 ScreenPointOf(const Camera& camera, Vector3 point) {
    const SceneObject& eye = camera.Object();
    const float depth = glm::dot(point - eye.Position(), eye.Forward());
    return camera.WorldToScreenPoint(point + eye.Forward() * std::max(0.0f, camera.Near - depth));
}

Rect RoomInView(const Camera& camera) {
    const float scale = Screen::PixelsPerDp();
    const Rect view = camera.PixelViewport();
    const Rect room = kTakenByHud.Shrink({view.Min / scale, view.Max / scale});
    return {room.Min * scale, room.Max * scale};
}

}  // namespace

void PinWithinView(const Camera& camera, std::initializer_list<ScreenPin> pins) {
    // A panel that has only just been shown has no size yet.
    ui::FlushLayout();
    std::optional<Rect> covered;
    for (const auto& [panel, point] : pins) {
        panel.SetPosition({ScreenPointOf(camera, point), 0});
        const Rect edges = ui::Rectangle::Of(panel).ScreenRect();
        covered = covered.value_or(edges).Union(edges);
    }
    if (!covered) return;

    const Vector2 shift = MoveInto(RoomInView(camera), *covered);
    for (const ScreenPin& pin : pins) pin.Panel.SetPosition(pin.Panel.Position() + Vector3(shift, 0));
}

}  // namespace tavo
