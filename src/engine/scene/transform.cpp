/*
 * Stores a local placement and derives the world matrix from it on demand. Setters mark the matrix
 * stale, and the next WorldMatrix() rebuilds it, asking the transform above for its own first.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace tavo {

void Transform::SetLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (position == position_ && rotation == rotation_ && scale == scale_) return;
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(above_ ? above_->ToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(above_ ? glm::conjugate(above_->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 target) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3(0)) SetRotation(LookRotation(direction));
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Zero, subnormal, infinite or NaN determinants give no usable inverse.
    if (!std::isnormal(glm::determinant(axes))) return Vector3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

void Transform::SetFollowsParent(bool follows) {
    followsParent_ = follows;
    SetTransformAbove(parent_);
}

void Transform::SetTransformAbove(const Transform* above) {
    // Kept even while not followed, so that SetFollowsParent can take it up again.
    parent_ = above;
    above_ = followsParent_ ? above : nullptr;
    InvalidateWorld();
}

void Transform::InvalidateWorld() {
    // Being stale already means that all followers below are stale too, so the notice can stop
    // here.
    if (stale_) return;
    stale_ = true;
    OnWorldInvalidated();
}

void Transform::RefreshWorldMatrix() const {
    world_ = ComposeMatrix(position_, rotation_, scale_);
    if (above_) world_ = above_->WorldMatrix() * world_;
    stale_ = false;
}

}  // namespace tavo
