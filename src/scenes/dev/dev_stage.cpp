/*
 * Sets up the main camera and the sun for the dev scenes, on objects that the caller has already
 * made. Both functions add their component and return it for further changes.
 */
#include "scenes/dev/dev_stage.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr float kMiddleDistance = 18;
constexpr float kMiddleFieldOfView = 40;

}  // namespace

Camera& AimAtMiddle(SceneObject& object, float pitch, float yaw) {
    object.SetEulerAngles({pitch, yaw, 0});
    // Needs the rotation set above, since it steps back along the forward axis. At a pitch of 32
    // the camera ends up about 10.5 units high and 15.3 away from the middle.
    object.SetPosition(kUp - object.Forward() * kMiddleDistance);
    auto& camera = object.Add<Camera>();
    camera.IsMain = true;
    camera.FieldOfView = kMiddleFieldOfView;
    return camera;
}

Light& ShineAsByDay(SceneObject& object, float viewYaw) {
    object.SetRotation(LookRotation(Lighting::Daylight(viewYaw).Sun.Direction));
    auto& sun = object.Add<Light>();
    sun.ShadowStrength = 1;
    return sun;
}

}  // namespace tavo
