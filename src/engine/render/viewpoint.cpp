/*
 * Converts between world space, a camera's space and 0..1 screen coordinates, and tests boxes
 * against the volume a camera sees. An OrthographicSize above 0 selects parallel projection
 * throughout; otherwise the field of view counts.
 */
#include "engine/render/viewpoint.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

namespace tavo {

Frustum::Frustum(const Matrix4& viewProjection) {
    // glm indexes a matrix by column, so transposing makes rows[i] a row. Each sum or difference
    // is one clip condition, such as w + x >= 0.
    const Matrix4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(planes_, [&bounds](const Vector4& plane) {
        // Picks the box's farthest corner along the plane's normal; if even that is behind, the
        // whole box is. A box outside near a corner of the volume may still pass.
        const auto farthest = [](float along, float min, float max) { return along * (along > 0 ? max : min); };
        return farthest(plane.x, bounds.Min.x, bounds.Max.x) + farthest(plane.y, bounds.Min.y, bounds.Max.y) +
                   farthest(plane.z, bounds.Min.z, bounds.Max.z) >=
               -plane.w;
    });
}

Matrix4 Viewpoint::View() const {
    const Quaternion back = glm::conjugate(Rotation);
    return ComposeMatrix(back * -Position, back, Vector3(1));
}

Matrix4 Viewpoint::ViewProjection() const {
    if (OrthographicSize <= 0) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect, Near, Far) * View();
    const Vector2 half(OrthographicSize * Aspect, OrthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far) * View();
}

float Viewpoint::HalfHeightAt(float depth) const {
    return OrthographicSize > 0 ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) * 0.5f);
}

Vector3 Viewpoint::Unproject(Vector2 point, float depth) const {
    return Position + Rotation * Vector3((point * 2.0f - 1.0f) * Vector2(Aspect, 1) * HalfHeightAt(depth), depth);
}

Vector3 Viewpoint::Project(Vector3 world) const {
    const Vector3 local = glm::conjugate(Rotation) * (world - Position);
    const float halfHeight = HalfHeightAt(local.z);
    // In perspective this is the camera's own plane, where the division would fail. Points behind
    // it come out mirrored, with a negative z to tell them by.
    if (halfHeight == 0) return {0.5f, 0.5f, 0};
    return {Vector2(local) / (Vector2(Aspect, 1) * halfHeight) * 0.5f + 0.5f, local.z};
}

}  // namespace tavo
