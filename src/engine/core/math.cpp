/*
 * Builds rotations and matrices and takes rotations apart, with x to the right, y up and z
 * forward. FromEuler and ToEuler rely on the same order of turns: roll first, then pitch, then
 * yaw. Vectors too short to have a direction give zero or no rotation instead of NaN.
 */
#include "engine/core/math.h"

#include <cmath>

namespace tavo {
namespace {

constexpr float kNoLength = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as a full turn.
    return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kNoLength ? vector / length : Vector3(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxDistance` is negative, as 0 would be divided by 0.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes the whole
    // turn and roll is 0.
    const bool vertical = std::abs(axes[2].y) > 0.99999f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0.0f : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return kNoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` lies along z here, so the part of kRight at right angles to z serves instead, or kUp
    // when z is itself close to kRight's line.
    if (x == Vector3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// From -180 to 180, unlike the 0 to 360 of ToEuler: 0 along z, 90 along x.
float Yaw(Vector3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace tavo
