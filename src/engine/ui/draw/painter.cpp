/*
 * Turns shapes in a graphic's local dp into textured quads in screen pixels. Each drawing call
 * gets a patch from the atlas, places its corners with the transform and hands them to Emit, which
 * applies the tint and drops what cannot be seen. The crop affects Draw and Fill alone, and stays
 * set until it is replaced.
 */
#include "engine/ui/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"

namespace tavo::ui {
namespace {

constexpr float kUprightTolerance = 1e-4f;
constexpr float kLargestGlyphPixels = 256;

/// Widgets that grow and shrink pass through many scales: they are rasterised at only a few of them.
float DetailFor(const glm::mat2& axes) {
    constexpr float kSmallest = 0.25f;
    constexpr float kUnnoticedGrowth = 1.12f;
    const float zoom = std::max(glm::length(axes[0]), glm::length(axes[1])) / Screen::PixelsPerDp();
    const float stepsPerDoubling = zoom > 1 ? 2 : 1;
    // Rounds the zoom up to whole doublings, or half doublings above 1, after allowing 12 percent
    // of stretching. At 2 pixels per dp a zoom of 1.5 gives log2(1.5 / 1.12) * 2 = 0.84, rounded
    // up to 1 step, so the detail is 2 * 1.41 = 2.83.
    const float steps = std::ceil(std::log2(std::max(kSmallest, zoom / kUnnoticedGrowth)) * stepsPerDoubling);
    return Screen::PixelsPerDp() * std::exp2(steps / stepsPerDoubling);
}

}  // namespace

Painter::Painter(OverlayList& list, Atlas& atlas, const Matrix4& toScreen, Color tint, const Rect& visible)
    : list_(list),
      atlas_(atlas),
      axes_(toScreen),
      origin_(toScreen[3]),
      upright_(std::abs(axes_[0].y) + std::abs(axes_[1].x) < kUprightTolerance),
      detail_(DetailFor(axes_)),
      tint_(tint),
      visible_(visible) {}

Patch Painter::PatchOf(const Sprite& sprite, Vector2 size) {
    // The axis that is magnified more decides, so neither is blurred by a sprite stretched out of
    // proportion.
    const Vector2 magnification = size * detail_ / sprite.Size();
    return atlas_.Find(sprite, std::max(magnification.x, magnification.y));
}

void Painter::Draw(const Patch& patch, const Rect& rect, Color color) {
    const Rect shown = crop_ ? rect.Intersection(*crop_) : rect;
    if (shown.IsEmpty()) return;
    // The patch is cut by the same fractions as the rectangle, so cropping hides part of the
    // picture instead of squeezing it. This comes before snapping, which would shift the
    // fractions.
    const Patch part = patch.Part((shown.Min - rect.Min) / rect.Size(), (shown.Max - rect.Min) / rect.Size());
    Corners corners = shown.Corners();
    for (Vector2& corner : corners) corner = Snapped(corner);
    Emit(patch.Source, corners, part.Uv.Corners(), color);
}

void Painter::DrawQuad(const Patch& patch, const Corners& corners, const Corners& fractions, Color color) {
    Corners onScreen;
    Corners uvs;
    for (size_t i = 0; i < corners.size(); ++i) {
        onScreen[i] = ToScreen(corners[i]);
        uvs[i] = patch.Uv.Min + fractions[i] * patch.Uv.Size();
    }
    Emit(patch.Source, onScreen, uvs, color);
}

void Painter::DrawStroke(Vector2 from, Vector2 to, float thickness, Color color) {
    // Widened so that all but two of the picture's rows cover the asked thickness. The two points
    // must differ, or normalising yields NaN.
    const float width = thickness * Atlas::kStrokeRows / (Atlas::kStrokeRows - 2);
    const Vector2 along = glm::normalize(to - from) * (width / 2);
    const Vector2 across(-along.y, along.x);
    DrawQuad(atlas_.Stroke(), {from - across, from + across, to + across, to - across},
             Rect{Vector2(0), Vector2(1)}.Corners(), color);
}

void Painter::DrawGlyph(const Glyph& glyph, Vector2 pen, float size, float outline, float slant, Color color) {
    // Caps the picture, not the drawn size: at size 200 and 2 pixels per dp the detail falls to
    // 1.28, and dividing the corners by it below restores the full size.
    const float detail = std::min(detail_, kLargestGlyphPixels / size);
    const GlyphPatch& patch = atlas_.Find(glyph, size * detail, outline * detail);
    if (!patch.Picture.Source) return;
    // Only the pen is snapped. Rounding each corner would change the glyph's shape.
    const Vector2 start = Snapped(pen);
    Corners corners = patch.Pixels.Corners();
    for (Vector2& corner : corners) corner = start + axes_ * (Vector2(corner.x + corner.y * slant, corner.y) / detail);
    Emit(patch.Picture.Source, corners, patch.Picture.Uv.Corners(), color);
}

void Painter::Emit(const Texture* texture, const Corners& onScreen, const Corners& uvs, Color color) {
    const Pixel pixel = Pixel::From(color * tint_);
    // Quads that are partly visible are passed on whole; nothing is clipped to the visible area
    // here.
    if (pixel.A == 0 || !Rect::Around(onScreen).Overlaps(visible_)) return;
    std::array<OverlayVertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {onScreen[i], uvs[i], pixel};
    list_.AddQuads(texture, vertices);
}

}  // namespace tavo::ui
