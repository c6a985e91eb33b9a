/*
 * Joins the screen positions of the corners of each mesh's world bounds into one box.
 */
#include "scenes/arena/screen_bounds.h"

#include <limits>

#include "engine/render/components/mesh_renderer.h"

namespace tavo {

Rect ScreenBoundsOf(const SceneObject& root, const Camera& camera) {
    // Starts inverted, so that the first point joined replaces both limits.
    Rect shown{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks Min or Max on one axis: corner 5 takes Max in x and z, Min in y.
            const Vector3 pick(static_cast<float>(corner & 1), static_cast<float>((corner >> 1) & 1),
                static_cast<float>((corner >> 2) & 1));
            const Vector2 point(camera.WorldToScreenPoint(glm::mix(bounds.Min, bounds.Max, pick)));
            shown = shown.Union({point, point});
        }
    }
    return shown;
}

}  // namespace tavo
