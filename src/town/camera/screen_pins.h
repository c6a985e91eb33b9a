#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace tavo {

class Camera;

/// The shortest move that brings `box` into `room`. One that is too large keeps its bottom left corner inside.
inline Vector2 MoveInto(const Rect& room, const Rect& box) {
    return glm::max(glm::min(Vector2(0), room.Max - box.Max), room.Min - box.Min);
}

/// The shortest move that brings `box` into `room` and clear of every one of `obstacles`, or MoveInto when none does.
Vector2 MoveClear(const Rect& room, const Rect& box, std::span<const Rect> obstacles);

/// The height of the tallest box that fits in `room` clear of every one of `obstacles`, as wide as `column` (its left
/// and right edges) and no farther from it than `reach` to either side.
float TallestClear(const Rect& room, Vector2 column, float reach, std::span<const Rect> obstacles);

/// Where the HUD's controls lie on the screen, in pixels, good until its next call. The interface, which knows them,
/// sets it.
std::function<std::span<const Rect>()>& HudControlsOnScreen();

/// Puts `below` under the screen box `held` and `beside` at its side, as near as they can be while they stay in the
/// camera's view, clear of `held`, of each other and of the HUD's controls.
void PinAround(const Camera& camera, const Rect& held, SceneObject& below, SceneObject& beside);

/// A panel, and the point of the world that its pivot belongs over.
struct ScreenPin {
    SceneObject& Panel;
    Vector3 Point;
};

/// Puts each panel over its point. Where that would leave any outside the camera's view or under the HUD's controls,
/// all move aside together, by as little as keeps them within reach.
void PinWithinView(const Camera& camera, std::initializer_list<ScreenPin> pins);

}  // namespace tavo
