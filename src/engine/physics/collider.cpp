/*
 * Tests rays against boxes and meshes. Intersect takes a world ray into the object's space, lets
 * the shape's IntersectLocal find the entry there, drops entries behind the start and takes the
 * normal back to the world. The inverse matrix is reused while the collider runs, until its
 * transform changes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

/// Where the ray's line enters `box`, at a negative distance when the ray starts inside.
std::optional<SurfaceHit> EnterBox(const Ray& ray, const Bounds& box) {
    if (box.IsEmpty()) return std::nullopt;
    SurfaceHit entry{-Physics::kEndless};
    float exit = Physics::kEndless;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.Origin[axis];
        const float speed = ray.Direction[axis];
        if (speed == 0) {
            if (start < box.Min[axis] || start > box.Max[axis]) return std::nullopt;
            continue;
        }
        // The line is inside once it has passed the last of the near faces, so the farthest of
        // them gives distance and normal. With x from -1 to 1, start -3 and speed 2, near is 1 and
        // exit is 2.
        const float near = ((speed > 0 ? box.Min : box.Max)[axis] - start) / speed;
        exit = std::min(exit, ((speed > 0 ? box.Max : box.Min)[axis] - start) / speed);
        if (near <= entry.Distance) continue;
        entry = {near, Vector3(0)};
        entry.Normal[axis] = speed > 0 ? -1 : 1;
    }
    return entry.Distance <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

/// Where a line enters the ball of `radius` around the origin.
std::optional<SurfaceHit> EnterTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    // Lets no ray slip between two triangles that share an edge.
    constexpr float kSlack = 1e-5f;
    const Vector3 normal = glm::cross(b - a, c - a);
    // Positive only for a ray that runs against the normal, so back faces and edge-on triangles
    // are never hit.
    const float facing = -glm::dot(ray.Direction, normal);
    if (facing <= 0) return std::nullopt;
    const Vector3 offset = ray.Origin - a;
    const Vector3 swept = glm::cross(offset, ray.Direction);
    const float u = glm::dot(c - a, swept) / facing;
    const float v = -glm::dot(b - a, swept) / facing;
    const float distance = glm::dot(offset, normal) / facing;
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack || distance < 0) return std::nullopt;
    return SurfaceHit{distance, normal};
}

void KeepNearer(std::optional<SurfaceHit>& nearest, const std::optional<SurfaceHit>& hit) {
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
}

}  // namespace

void Collider::OnEnable() {
    toLocal_.reset();
    EngineState<Colliders>().Add(*this);
}

void Collider::OnDisable() {
    EngineState<Colliders>().Remove(*this);
}

std::optional<SurfaceHit> Collider::Intersect(const Ray& ray) const {
    if (!toLocal_ || !IsRunning()) {
        const Matrix4& toWorld = Object().WorldMatrix();
        if (glm::determinant(toWorld) == 0) return std::nullopt;
        toLocal_ = glm::inverse(toWorld);
    }
    const glm::mat3 turn(*toLocal_);
    // The direction is not made unit length again, so distances hold in both spaces: at scale 2 a
    // unit ray becomes 0.5 long, and a face 4 away lies at 2 local units, which gives 2 / 0.5 = 4.
    const std::optional<SurfaceHit> hit = IntersectLocal({*toLocal_ * Vector4(ray.Origin, 1), turn * ray.Direction});
    if (!hit || !(hit->Distance >= 0)) return std::nullopt;
    // With the normal on the left this applies the transposed inverse, which keeps it
    // perpendicular to its face under uneven scale.
    return SurfaceHit{hit->Distance, Normalized(hit->Normal * turn)};
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

std::optional<SurfaceHit> BoxCollider::IntersectLocal(const Ray& ray) const {
    return EnterBox(ray, LocalBounds());
}

std::optional<SurfaceHit> MeshCollider::IntersectLocal(const Ray& ray) const {
    // Only whether it meets the bounds counts here: a ray that starts inside them gets a negative
    // distance and can still hit a triangle.
    if (!EnterBox(ray, LocalBounds())) return std::nullopt;
    const MeshData& data = Geometry->Data();
    const auto corner = [&data](size_t index) { return data.Vertices[data.Indices[index]].Position; };
    std::optional<SurfaceHit> nearest;
    for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        KeepNearer(nearest, EnterTriangle(ray, corner(i), corner(i + 1), corner(i + 2)));
    }
    return nearest;
}

}  // namespace tavo
