/*
 * Turns a screen point into a world point, either at a fixed depth or where the camera's ray
 * crosses a plane.
 */
#include "engine/input/screen_depth.h"

#include <algorithm>

#include "engine/render/components/camera.h"

namespace tavo {

Vector3 ScreenDepth::Convert(Vector2 screenPoint, const Camera& camera) const {
    if (Mode == Conversion::FixedDistance) return camera.ScreenToWorldPoint({screenPoint, Depth});

    const Vector3 nearest = camera.ScreenToWorldPoint({screenPoint, camera.Near});
    const Vector3 furthest = camera.ScreenToWorldPoint({screenPoint, camera.Far});
    const int axis = Mode == Conversion::HeightPlane ? 1 : 2;
    const float span = furthest[axis] - nearest[axis];
    // With y = 10 at the near end, -90 at the far end and Depth 0, the share is -10 / -100 = 0.1.
    // A ray parallel to the plane takes the far end.
    const float share = span != 0 ? (Depth - nearest[axis]) / span : 1;
    // A negative share means the plane lies behind the ray's start, so the far end is used.
    Vector3 point = glm::mix(nearest, furthest, share < 0 ? 1 : std::min(share, 1.0f));
    // Puts the point exactly on the plane, also when the ray ended before reaching it.
    point[axis] = Depth;
    return point;
}

}  // namespace tavo
