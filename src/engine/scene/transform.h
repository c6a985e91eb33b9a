#pragma once

#include "engine/core/math.h"

namespace tavo {

/// The place of a scene object, relative to its parent (Local...) and in the world.
class Transform {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    Vector3 LocalPosition() const { return position_; }
    Quaternion LocalRotation() const { return rotation_; }
    Vector3 LocalScale() const { return scale_; }
    Vector3 LocalEulerAngles() const { return ToEuler(rotation_); }
    void SetLocalPosition(Vector3 position) { SetLocal(position, rotation_, scale_); }
    void SetLocalRotation(Quaternion rotation) { SetLocal(position_, rotation, scale_); }
    void SetLocalScale(Vector3 scale) { SetLocal(position_, rotation_, scale); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocal(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const { return above_ ? above_->Rotation() * rotation_ : rotation_; }
    /// Exact unless a rotated object stands under an unevenly scaled one.
    Vector3 WorldScale() const { return above_ ? above_->WorldScale() * scale_ : scale_; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns Forward() towards the world point `target`.
    void LookAt(Vector3 target);

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    const Matrix4& WorldMatrix() const {
        if (stale_) RefreshWorldMatrix();
        return world_;
    }
    Vector3 ToWorld(Vector3 localPoint) const { return Vector3(WorldMatrix() * Vector4(localPoint, 1)); }
    /// Zero when the object is scaled to nothing.
    Vector3 ToLocal(Vector3 worldPoint) const;

    /// Off, the local placement is the world placement, whatever the objects above do.
    bool FollowsParent() const { return followsParent_; }
    void SetFollowsParent(bool follows);

protected:
    void SetTransformAbove(const Transform* above);
    void InvalidateWorld();

private:
    /// The world placement, up to date until now, has changed.
    virtual void OnWorldInvalidated() = 0;

    void RefreshWorldMatrix() const;

    Vector3 position_{0};
    Quaternion rotation_ = kNoRotation;
    Vector3 scale_{1};
    const Transform* parent_ = nullptr;
    const Transform* above_ = nullptr;  ///< The parent while that is followed.
    bool followsParent_ = true;
    mutable Matrix4 world_{1};
    mutable bool stale_ = true;  ///< When set, it is set on everything below that follows it too.
};

}  // namespace tavo
