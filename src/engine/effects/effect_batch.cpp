/*
 * Turns quads, ribbons and triangles into vertices and indices of one shared mesh. Visuals call
 * the Add methods in drawing order, and the eye position given at construction decides how strips
 * face and how far quads are pulled forward. Texture coordinates come from the shape's cell in the
 * atlas.
 */
#include "engine/effects/effect_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/effects/shape_atlas.h"
#include "engine/render/mesh.h"

namespace tavo {
namespace {

constexpr int kMaxRepeatsPerSpan = 256;
/// The share of its distance from the eye that a quad keeps however much nearer it asks to be.
constexpr float kLeastKeptDistance = 0.5f;

Vertex VertexAt(const EffectPoint& point, Vector3 offset, Vector2 uv) {
    return {.Position = point.Position + offset, .Uv = uv, .Color = Pixel::From(point.Tint)};
}

}  // namespace

// The cross product is perpendicular to both the axis and the line of sight. It is zero when the
// axis points straight at the eye, and the strip then has no width there.
Vector3 EffectBatch::Across(Vector3 position, Vector3 axis) const {
    return Normalized(glm::cross(axis, position - eye_));
}

void EffectBatch::AddQuad(int shape, const EffectPoint& centre, Vector3 right, Vector3 up, float nearer) {
    // Position and size shrink by the same factor, so the quad covers the same part of the view.
    // At distance 4, a `nearer` of 1 keeps 0.75: three quarters of the way out, at three quarters
    // of the size.
    const float kept = nearer > 0 ? std::max(1 - nearer / glm::distance(eye_, centre.Position), kLeastKeptDistance) : 1;
    const EffectPoint middle{Lerp(eye_, centre.Position, kept), centre.Tint};
    right *= kept / 2;
    up *= kept / 2;
    const Rect uv = atlas_.Uv(shape);
    mesh_.AddQuad(VertexAt(middle, -right - up, uv.Min), VertexAt(middle, up - right, {uv.Min.x, uv.Max.y}),
                  VertexAt(middle, right + up, uv.Max), VertexAt(middle, right - up, {uv.Max.x, uv.Min.y}));
}

void EffectBatch::AddRibbon(int shape, std::span<const RibbonPoint> points) {
    const auto edgeAt = [&](size_t index) {
        const RibbonPoint& point = points[index];
        // The direction runs from the previous point to the next, with the ends standing in for
        // missing neighbours. Two spans that meet at a point thus share the same edge and leave no
        // gap.
        const Vector3 course =
            points[std::min(index + 1, points.size() - 1)].Position - points[std::max<size_t>(index, 1) - 1].Position;
        return RibbonEdge{point, Across(point.Position, course) * (point.Width / 2), point.Repeats};
    };
    const Rect uv = atlas_.Uv(shape);
    for (size_t index = 1; index < points.size(); ++index) AddRibbonSpan(uv, edgeAt(index - 1), edgeAt(index));
}

// A cell of an atlas cannot wrap, so the span is cut wherever the shape starts again.
void EffectBatch::AddRibbonSpan(const Rect& uv, const RibbonEdge& from, const RibbonEdge& to) {
    const float first = std::floor(from.Repeats);
    // Repeats from 0.5 to 2.25 give 3 pieces, starting at 0, 1 and 2. The cap bounds the quads
    // that one span can add.
    const int count = std::min(ToInt32(std::ceil(to.Repeats) - first), kMaxRepeatsPerSpan);
    for (int piece = 0; piece < count; ++piece) {
        const float start = first + static_cast<float>(piece);
        const auto corner = [&](float repeats, float side) {
            // Clamping trims the outer pieces to the span: in that example the first starts at
            // 0.5, halfway across the cell, and the last ends at 2.25, a quarter of the way
            // across.
            const float t = InverseLerp(from.Repeats, to.Repeats, repeats);
            const EffectPoint middle{Lerp(from.Middle.Position, to.Middle.Position, t),
                                     Lerp(from.Middle.Tint, to.Middle.Tint, t)};
            const float u = Lerp(uv.Min.x, uv.Max.x, Lerp(from.Repeats, to.Repeats, t) - start);
            return VertexAt(middle, Lerp(from.Side, to.Side, t) * side, {u, side < 0 ? uv.Min.y : uv.Max.y});
        };
        mesh_.AddQuad(corner(start, -1), corner(start, 1), corner(start + 1, 1), corner(start + 1, -1));
    }
}

void EffectBatch::AddTriangle(int shape, const std::array<EffectPoint, 3>& corners) {
    for (const EffectPoint& corner : corners) {
        // Taken before the push, so the size is the index of the vertex about to be added.
        mesh_.Indices.push_back(static_cast<uint32_t>(mesh_.Vertices.size()));
        mesh_.Vertices.push_back(VertexAt(corner, Vector3(0), atlas_.Uv(shape).Centre()));
    }
}

}  // namespace tavo
