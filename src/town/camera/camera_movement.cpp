/*
 * Moves the town camera after each frame from fingers and wheel. Dragging and MoveToSelection both
 * feed remainingDelta, which Pan spends step by step on the rig, while zooming moves the camera
 * itself along its view. Both paths use Probe to keep a distance from what lies ahead, and
 * MoveAlongView refits pitch and far plane to the new height.
 */
#include "town/camera/camera_movement.h"

#include "core/grid/cell_grid.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"

namespace tavo {

void CameraMovement::OnCreate() {
    Use.BelongTo(Object());
    AttachedCamera = Object().GetInChildren<Camera>();
}

void CameraMovement::OnAfterFrame() {
    if (!AttachedCamera) return;
    const std::vector<Finger> fingers = Use.Fingers();
    if (fingers.size() == 2) {
        // A pinch scale of 1.1 gives 20 * -0.1 = -2 at the default sensitivity, and a negative
        // distance moves forward.
        Zoom(ZoomSensitivity * (1 - PinchScale(Input::Fingers())));
    } else if (fingers.size() == 1 || remainingDelta != Vector3(0)) {
        Pan(fingers);
    }
    Zoom(-MouseZoomSensitivity * Input::WheelOverWorld());
}

void CameraMovement::Pan(std::span<const Finger> fingers) {
    const Vector3 start = Object().Position();
    const bool level = ScreenDepth.Mode == ScreenDepth::Conversion::HeightPlane;
    ScreenDepth.Depth = level ? start.y : glm::distance(start, AttachedCamera->Object().Position());
    // Subtracted, so the rig moves against the drag and the ground follows the finger.
    remainingDelta -=
        ScreenDepth.ConvertDelta(LastPanCentre(fingers), PanCentre(fingers), *AttachedCamera) * Sensitivity;

    // What this step leaves over stays in remainingDelta, so the glide goes on after the finger
    // lifts.
    const Vector3 step = remainingDelta * Clamp01(DampingFactor(Dampening, Clock::Delta()));
    remainingDelta -= step;
    Object().SetPosition(start + step);
    // Backs the camera off by the missing distance: an obstacle at 0.4 with a RayDistance of 1
    // moves it 0.6 backwards.
    if (const std::optional<float> obstacle = Probe()) MoveAlongView(RayDistance - *obstacle);

    const auto onMap = [](float coordinate) { return std::clamp<float>(coordinate, 0, KeshServer::kMapSize); };
    const Vector3 reached = Object().Position();
    Object().SetPosition({onMap(reached.x), reached.y, onMap(reached.z)});
}

void CameraMovement::Zoom(float distance) {
    // A zero distance still goes through when the height differs from the last fitted one, as on
    // the first frame, so that pitch and far plane catch up.
    if (distance == 0 && fittedHeight_ == AttachedCamera->Object().Position().y) return;
    if (!Probe()) MoveAlongView(distance);
}

std::optional<float> CameraMovement::Probe() const {
    const SceneObject& eye = AttachedCamera->Object();
    const Vector3 ahead = Normalized(eye.Forward() * Vector3(1, 0, 1));
    const std::optional<RaycastHit> hit = Physics::Raycast({eye.Position(), Normalized(ahead - kUp)}, RayDistance);
    return hit ? std::optional(hit->Distance) : std::nullopt;
}

void CameraMovement::MoveAlongView(float distance) {
    SceneObject& eye = AttachedCamera->Object();
    const Vector3 position = eye.Position() - eye.Forward() * distance;
    const float height = position.y;
    if (height < MinZoom || height > MaxZoom) return;

    AttachedCamera->Far = Lerp(CameraMinPlaneDistance, CameraMaxPlaneDistance, InverseLerp(MinZoom, MaxZoom, height));
    eye.SetPosition(position);
    Vector3 angles = eye.LocalEulerAngles();
    // With the defaults, height 10 gives factor 0 and 45 degrees, 13.75 gives 2 * 3.75 / 15 = 0.5
    // and 52.5 degrees, and 17.5 gives 1 and 60 degrees.
    angles.x = Lerp(MinAngle, MaxAngle, 2 * (height - TiltDistance) / (TiltDistance + MinZoom));
    eye.SetLocalEulerAngles(angles);
    fittedHeight_ = eye.Position().y;
}

void CameraMovement::MoveToSelection() {
    const std::vector<Ref<Selectable>> selected = Selectable::AllSelected();
    if (selected.empty()) return;
    Vector3 sum(0);
    for (const Ref<Selectable>& selectable : selected) sum += selectable->Object().Position();
    remainingDelta += sum / static_cast<float>(selected.size()) - Object().Position();
}

}  // namespace tavo
