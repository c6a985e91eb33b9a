#pragma once

#include <optional>
#include <span>

#include "engine/input/finger_filter.h"
#include "engine/input/screen_depth.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"

namespace tavo {

/// The town's camera control, on a rig whose child carries the camera. One finger drags the rig; two fingers or the
/// wheel move the camera along its view, and its pitch and far clip distance follow its height.
class CameraMovement : public Component {
public:
    FingerFilter Use;
    /// A level plane lies at the rig's height; any other conversion works at the rig's distance from the camera.
    tavo::ScreenDepth ScreenDepth;
    float Sensitivity = 1;
    float Dampening = -1;  ///< How fast a glide dies away; negative for none.
    Vector3 remainingDelta{0};
    Ref<Camera> AttachedCamera;  ///< Found at creation.
    float MinZoom = 5;           ///< The camera's world height, like MaxZoom and TiltDistance.
    float MaxZoom = 50;
    float ZoomSensitivity = 20;
    float MouseZoomSensitivity = 5;
    float TiltDistance = 10;  ///< Below it the pitch is MinAngle.
    float MaxAngle = 60;
    float MinAngle = 45;
    float RayDistance = 1;  ///< What is nearer than this, ahead and below, stops the zoom.
    float CameraMaxPlaneDistance = 300;
    float CameraMinPlaneDistance = 40;

    void AddFinger(const Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    /// Glides to the middle of all that is selected.
    void MoveToSelection();

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void Pan(std::span<const Finger> fingers);
    void Zoom(float distance);
    /// The distance to what is in the camera's way.
    std::optional<float> Probe() const;
    /// Backwards for a positive distance. A move out of the allowed heights is dropped.
    void MoveAlongView(float distance);

    std::optional<float> fittedHeight_;  ///< The one that the pitch and the far clip distance were last set for.
};

}  // namespace tavo
