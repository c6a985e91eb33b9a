/*
 * Enters running cameras in the RenderStage and turns points between the world, the viewport and
 * the screen's pixels. The conversions work out GetViewpoint() and PixelViewport() anew on each
 * call, so they follow the object and the screen without being told.
 */
#include "engine/render/components/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/components/render_stage.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {

Camera* Camera::Main() {
    Camera* main = nullptr;
    EngineState<RenderStage>().Cameras.ForEach([&main](Camera& camera) {
        // A later match overwrites an earlier one, so the search must run to the end.
        if (camera.IsMain) main = &camera;
    });
    return main;
}

void Camera::OnEnable() {
    EngineState<RenderStage>().Cameras.Add(*this);
}

void Camera::OnDisable() {
    EngineState<RenderStage>().Cameras.Remove(*this);
}

Viewpoint Camera::GetViewpoint() const {
    const Vector2 size = PixelViewport().Size();
    return {Object().Position(), Object().Rotation(), FieldOfView, OrthographicSize, size.x / size.y, Near, Far};
}

Rect Camera::PixelViewport() const {
    // At least one pixel each way, which keeps a zero out of the aspect ratio and the division in
    // ScreenToWorldPoint().
    return Rect::At(Viewport.Min * Screen::Size(), glm::max(Viewport.Size() * Screen::Size(), 1.0f));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect pixels = PixelViewport();
    const Vector3 point = WorldToViewportPoint(world);
    return {pixels.Min + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = PixelViewport();
    return ViewportToWorldPoint({(Vector2(point) - pixels.Min) / pixels.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, Near});
    // Two depths under the same pixel give the direction for a perspective and an orthographic
    // lens alike.
    return {origin, Normalized(ScreenToWorldPoint({point, Far}) - origin)};
}

}  // namespace tavo
