#pragma once

#include <initializer_list>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace tavo {

class Camera;

/// The shortest move that brings `box` into `room`. One that is too large keeps its bottom left corner inside.
inline Vector2 MoveInto(const Rect& room, const Rect& box) {
    return glm::max(glm::min(Vector2(0), room.Max - box.Max), room.Min - box.Min);
}

/// A panel, and the point of the world that its pivot belongs over.
struct ScreenPin {
    SceneObject& Panel;
    Vector3 Point;
};

/// Puts each panel over its point. Where that would leave any outside the camera's view or under the HUD, all move
/// aside together, by as little as keeps them within reach.
void PinWithinView(const Camera& camera, std::initializer_list<ScreenPin> pins);

}  // namespace tavo
