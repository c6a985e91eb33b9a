#pragma once

// The camera and the sun that several dev scenes set up alike.
namespace tavo {

class Camera;
class Light;
class SceneObject;

/// Makes `object` the main camera, 18 units back from a point a unit above the middle, looking down at `pitch` degrees
/// along `yaw`.
Camera& AimAtMiddle(SceneObject& object, float pitch, float yaw);

/// Makes `object` a sun with full shadows, placed as by day for a view along `viewYaw`.
Light& ShineAsByDay(SceneObject& object, float viewYaw);

}  // namespace tavo
