#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace tavo {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// The unit vector along `vector`, or zero when it has no direction.
Vector3 Normalized(Vector3 vector);

/// `from` moved at most `maxDistance` towards `to`.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

/// The rotation of (pitch, yaw, roll), applied in the order z, x, y. A positive pitch looks down.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of FromEuler, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);

/// The rotation that turns kForward to `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// The heading of `direction`: 0 along z, 90 along x.
float Yaw(Vector3 direction);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace tavo
