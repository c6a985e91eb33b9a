#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tavo {

/// Where a ray enters a shape.
struct SurfaceHit {
    float Distance = 0;  ///< In lengths of the ray's direction.
    Vector3 Normal = kUp;
};

/// A shape that rays can hit, in its object's space and on its layer. A ray that starts inside does not hit it.
class Collider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { toLocal_.reset(); }

    /// Tests this collider alone; the ray and the result are in the world.
    std::optional<SurfaceHit> Intersect(const Ray& ray) const;
    Bounds WorldBounds() const;

    virtual Bounds LocalBounds() const = 0;

protected:
    /// The direction of `ray` has any length.
    virtual std::optional<SurfaceHit> IntersectLocal(const Ray& ray) const = 0;

private:
    mutable std::optional<Matrix4> toLocal_;
};

/// A box in its object's space, `Size` across about `Centre`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 centre = Vector3(0)) : Size(size), Centre(centre) {}

    Bounds LocalBounds() const override { return Bounds::Around(Centre, Size); }

    Vector3 Size;
    Vector3 Centre;

protected:
    std::optional<SurfaceHit> IntersectLocal(const Ray& ray) const override;
};

/// The front faces of a mesh, tried one by one when the ray meets its bounds.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr) : Geometry(std::move(mesh)) {}

    Bounds LocalBounds() const override { return Geometry ? Geometry->LocalBounds() : Bounds{}; }

    MeshPtr Geometry;

protected:
    std::optional<SurfaceHit> IntersectLocal(const Ray& ray) const override;
};

}  // namespace tavo
