#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace tavo {

/// A half-line, for ray casts and for finding what lies under a screen point.
struct Ray {
    Vector3 Origin{0};
    Vector3 Direction = kForward;  ///< Unit length.

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box; empty until something is included.
struct Bounds {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 centre, Vector3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Centre() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }

    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty()) return {};
        const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
        return Around(Vector3(matrix * Vector4(Centre(), 1)), reach * Size());
    }
};

/// An axis-aligned rectangle; `Min` is its bottom left corner.
struct Rect {
    Vector2 Min{0};
    Vector2 Max{0};

    static Rect At(Vector2 min, Vector2 size) { return {min, min + size}; }
    static Rect Around(const std::array<Vector2, 4>& corners) {
        Rect box{corners[0], corners[0]};
        for (const Vector2 corner : corners) box = box.Union({corner, corner});
        return box;
    }

    Vector2 Size() const { return Max - Min; }
    Vector2 Centre() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Moved(Vector2 offset) const { return {Min + offset, Max + offset}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners() const { return {Min, Vector2(Min.x, Max.y), Max, Vector2(Max.x, Min.y)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace tavo
