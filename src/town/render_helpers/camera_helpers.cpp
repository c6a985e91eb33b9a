/*
 * Two components recompute their object's turn in each frame from the main camera found when first
 * active; a third changes how its booth's camera clears.
 */
#include "town/render_helpers/camera_helpers.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace tavo {

void LookAtCameraX::OnFrame() {
    if (!TargetCamera) return;
    const Vector3 away = Object().Position() - TargetCamera->Object().Position();
    const Vector3 angles = Object().EulerAngles();
    // Counted from straight up: away = (0, 1) gives 360, (1, 0) gives 270.
    Object().SetEulerAngles({angles.x, angles.y, 360 - glm::degrees(std::atan2(away.x, away.y))});
}

void LookAtCameraY::OnFrame() {
    if (!TargetCamera) return;
    const Vector3 camera = TargetCamera->Object().Position();
    // Aiming at the object's own height avoids any tilt.
    Object().LookAt({camera.x, Object().Position().y, camera.z});
}

void AutoLightmapper::ClearTo(CameraClear clear) {
    if (auto* camera = Object().GetInChildren<Camera>()) camera->Clear = clear;
}

}  // namespace tavo
