#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace tavo {

/// Six planes that face inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// False only when `bounds` lies wholly outside.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes_;
};

/// Where a picture is taken from, and through what lens.
struct Viewpoint {
    Vector3 Position{0};
    Quaternion Rotation = kNoRotation;
    float FieldOfView = 60;      ///< Vertical, in degrees.
    float OrthographicSize = 0;  ///< Half the height seen; 0 for a perspective lens.
    float Aspect = 1;
    float Near = 0.3f;
    float Far = 1000;

    Vector3 Forward() const { return Rotation * kForward; }
    Matrix4 View() const;
    Matrix4 ViewProjection() const;

    /// Half the height that is seen `depth` ahead.
    float HalfHeightAt(float depth) const;
    /// The point `depth` ahead that shows at `point`, which runs from (0, 0) at the bottom left to (1, 1).
    Vector3 Unproject(Vector2 point, float depth) const;
    /// The inverse of Unproject; z is the depth, negative behind the viewpoint.
    Vector3 Project(Vector3 world) const;
};

}  // namespace tavo
