#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/overlay.h"
#include "engine/ui/sprites/atlas.h"

namespace tavo::ui {

/// What a graphic draws with. Positions are in the graphic's local space, in dp; edges that stay upright are snapped to
/// whole pixels.
class Painter {
public:
    using Corners = std::array<Vector2, 4>;

    /// `tint` multiplies every colour; nothing outside `visible`, in screen pixels, needs drawing.
    Painter(OverlayList& list, Atlas& atlas, const Matrix4& toScreen, Color tint, const Rect& visible);

    /// The sprite, sharp when it is drawn at `size`.
    Patch PatchOf(const Sprite& sprite, Vector2 size);
    const Patch& White() { return atlas_.White(); }

    /// Leaves out what later calls of Draw would put outside `rect`.
    void Crop(const Rect& rect) { crop_ = rect; }

    void Draw(const Patch& patch, const Rect& rect, Color color);
    void Fill(const Rect& rect, Color color) { Draw(White(), rect, color); }

    /// Any four corners in order, with the fractions of the patch that they show.
    void DrawQuad(const Patch& patch, const Corners& corners, const Corners& fractions, Color color);

    /// A smooth-edged line at any angle.
    void DrawStroke(Vector2 from, Vector2 to, float thickness, Color color);

    /// `slant` is how far it leans to the right for each unit of height.
    void DrawGlyph(const Glyph& glyph, Vector2 pen, float size, float outline, float slant, Color color);

private:
    Vector2 ToScreen(Vector2 point) const { return origin_ + axes_ * point; }
    Vector2 Snapped(Vector2 point) const { return upright_ ? glm::floor(ToScreen(point) + 0.5f) : ToScreen(point); }
    void Emit(const Texture* texture, const Corners& onScreen, const Corners& uvs, Color color);

    OverlayList& list_;
    Atlas& atlas_;
    glm::mat2 axes_;
    Vector2 origin_;
    bool upright_;
    float detail_;  ///< Pixels per dp to rasterise at.
    Color tint_;
    Rect visible_;
    std::optional<Rect> crop_;
};

}  // namespace tavo::ui
