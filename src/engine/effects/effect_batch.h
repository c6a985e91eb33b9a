#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tavo {

class ShapeAtlas;
struct MeshData;

struct EffectPoint {
    Vector3 Position{0};
    Color Tint;  ///< Premultiplied.
};

struct RibbonPoint : EffectPoint {
    float Width = 0;
    float Repeats = 0;  ///< How often the shape has been laid along the ribbon up to here. Never falls.
};

/// Collects the world-space triangles of every effect that one camera sees.
class EffectBatch {
public:
    EffectBatch(MeshData& mesh, const ShapeAtlas& atlas, Vector3 eye, Quaternion view)
        : mesh_(mesh), atlas_(atlas), eye_(eye), view_(view) {}

    Vector3 Eye() const { return eye_; }
    Quaternion View() const { return view_; }
    /// The unit vector across `axis` at `position` that shows a strip at its widest.
    Vector3 Across(Vector3 position, Vector3 axis) const;

    /// `right` and `up` are the quad's whole sides. It is moved `nearer` to the eye without changing its looks.
    void AddQuad(int shape, const EffectPoint& centre, Vector3 right, Vector3 up, float nearer);
    /// A strip that faces the camera, with the shape's width laid along it.
    void AddRibbon(int shape, std::span<const RibbonPoint> points);
    /// Painted with the middle of the shape.
    void AddTriangle(int shape, const std::array<EffectPoint, 3>& corners);

private:
    struct RibbonEdge {
        EffectPoint Middle;
        Vector3 Side;
        float Repeats;
    };

    void AddRibbonSpan(const Rect& uv, const RibbonEdge& from, const RibbonEdge& to);

    MeshData& mesh_;
    const ShapeAtlas& atlas_;
    Vector3 eye_;
    Quaternion view_;
};

}  // namespace tavo
