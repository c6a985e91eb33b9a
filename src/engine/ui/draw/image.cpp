/*
 * Draws an image in one of four ways: as a single patch, in nine slices, as tiles or as a turning
 * sector. Paint first fits the sprite to the area, which may make it larger than the area, and
 * keeps the overlap as the part to show. Straight fills, slices and tiles rely on the painter's
 * crop to cut them to that part; the sector is not cropped, so its patch is trimmed beforehand.
 */
#include "engine/ui/draw/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/numbers.h"
#include "engine/ui/draw/painter.h"

namespace tavo::ui {
namespace {

constexpr int kMostTilesPerAxis = 128;

bool IsSliced(const Sprite& sprite) {
    return sprite.Border != SpriteBorder{};
}

Vector2 NaturalSize(const Sprite& sprite) {
    return sprite.Size() / kSpritePixelsPerDp;
}

/// Where the whole sprite goes when it keeps its proportions.
Rect FittedRect(const Rect& rect, const Sprite& sprite, ImageFit fit) {
    if (fit != ImageFit::Contain && fit != ImageFit::Cover) return rect;
    // For a 20 by 20 sprite in a 100 by 50 rectangle the scales are 5 and 2.5. Contain takes 2.5
    // and gives 50 by 50; Cover takes 5 and gives 100 by 100, which sticks out by 25 above and
    // below.
    const Vector2 scales = rect.Size() / sprite.Size();
    const float scale = fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return Rect::At(rect.Centre() - sprite.Size() * (scale / 2), sprite.Size() * scale);
}

Rect FilledPart(Rect rect, FillFrom from, float amount) {
    // With 0.25 of an 80 dp width shown from the left, 60 dp are hidden and the right edge moves
    // in by that much. The turning kinds match no case and keep the whole rectangle.
    const Vector2 hidden = rect.Size() * (1 - amount);
    if (from == FillFrom::Left) rect.Max.x -= hidden.x;
    if (from == FillFrom::Right) rect.Min.x += hidden.x;
    if (from == FillFrom::Bottom) rect.Max.y -= hidden.y;
    if (from == FillFrom::Top) rect.Min.y += hidden.y;
    return rect;
}

void PaintSlices(Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vector2 low(sprite.Border.Left, sprite.Border.Bottom);
    const Vector2 high(sprite.Border.Right, sprite.Border.Top);
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vector2 room = rect.Size() / glm::max(low + high, 1.0f);
    // Borders of 20 pixels on both sides in a width of 30 dp leave a room of 0.75 dp per pixel,
    // which caps the scale. The lower bound of 1 above keeps a sprite without borders on an axis
    // from dividing by zero.
    const float scale = std::min({borderScale / kSpritePixelsPerDp, room.x, room.y});

    const Patch patch = painter.PatchOf(sprite, sprite.Size() * scale);
    // The same four cuts per axis, once in dp and once as fractions of the sprite; each pair of
    // neighbours bounds one slice. Slices without any extent are dropped by Draw.
    const std::array edges = {rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    const std::array cuts = {Vector2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vector2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            painter.Draw(patch.Part({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                         {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, color);
        }
    }
}

void PaintTiles(Painter& painter, const Sprite& sprite, const Rect& rect, float scale, Color color) {
    // Tiles grow rather than exceed the limit: 4 dp tiles across 1280 dp become 10 dp wide, which
    // makes 128 of them.
    const Vector2 tile = glm::max(NaturalSize(sprite) * scale, rect.Size() / static_cast<float>(kMostTilesPerAxis));
    const Patch patch = painter.PatchOf(sprite, tile);
    const Vector2 counts = glm::ceil(rect.Size() / tile);
    for (int y = 0; y < ToInt32(counts.y); ++y) {
        for (int x = 0; x < ToInt32(counts.x); ++x) {
            // Both edges come from the tile's index, so neighbours share them without gaps. The
            // last row and column may overhang; the crop set in Paint cuts them.
            painter.Draw(patch, {rect.Min + Vector2(x, y) * tile, rect.Min + Vector2(x + 1, y + 1) * tile}, color);
        }
    }
}

/// A fan of eighths, each of which lies along one edge of the rectangle.
void PaintSector(Painter& painter, const Patch& patch, const Rect& rect, float turns, Color color) {
    constexpr int kEighths = 8;
    // Angles run from the top, clockwise when positive. Dividing by twice the larger component
    // pushes the direction out to the edge of a unit square: an eighth of a turn gives (0.5, 0.5)
    // from the centre, the top right corner.
    const auto onEdge = [turns](int eighth) {
        const float turned = std::min(static_cast<float>(eighth) / kEighths, std::abs(turns));
        const float angle = std::copysign(turned, turns) * 2 * std::numbers::pi_v<float>;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        return kCentre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // For 0.3 turns the loop runs three times, as 0.3 * 8 is 2.4; the last piece is cut short at
    // 0.3 by the minimum in onEdge. Each quad repeats the centre and so is a triangle.
    for (int eighth = 0; static_cast<float>(eighth) < std::abs(turns) * kEighths; ++eighth) {
        const Painter::Corners fractions = {kCentre, onEdge(eighth), onEdge(eighth + 1), kCentre};
        Painter::Corners corners = fractions;
        for (Vector2& corner : corners) corner = rect.Min + corner * rect.Size();
        painter.DrawQuad(patch, corners, fractions, color);
    }
}

}  // namespace

Extent Image::Measure(Axis axis) {
    if (!sprite_ || IsSliced(*sprite_) || Fit == ImageFit::Tile) return {};
    return {.Preferred = NaturalSize(*sprite_)[IndexOf(axis)]};
}

void Image::Paint(Painter& painter) {
    const Rect area = Area().LocalRect();
    // Written as a negation so that a fill of NaN also draws nothing. An empty area must end here
    // because sizes are divisors further down.
    if (!(FillAmount > 0) || area.IsEmpty() || (sprite_ && sprite_->Region.IsEmpty())) return;
    if (!sprite_ && Fit == ImageFit::Contain) return;
    const Rect rect = sprite_ ? FittedRect(area, *sprite_, Fit) : area;
    const Rect shown = rect.Intersection(area);
    const auto whole = [&] { return sprite_ ? painter.PatchOf(*sprite_, rect.Size()) : painter.White(); };

    if (FillAmount < 1 && (Fill == FillFrom::Clockwise || Fill == FillFrom::Anticlockwise)) {
        const Patch patch = whole().Part((shown.Min - rect.Min) / rect.Size(), (shown.Max - rect.Min) / rect.Size());
        PaintSector(painter, patch, shown, Fill == FillFrom::Clockwise ? FillAmount : -FillAmount, GetColor());
        return;
    }
    // Needed for a full image too, since it trims what Cover and the last tiles put outside the
    // area.
    painter.Crop(FilledPart(shown, Fill, Clamp01(FillAmount)));
    if (sprite_ && Fit == ImageFit::Tile) {
        PaintTiles(painter, *sprite_, rect, BorderScale, GetColor());
    } else if (sprite_ && Fit == ImageFit::Stretch && IsSliced(*sprite_)) {
        PaintSlices(painter, *sprite_, rect, BorderScale, GetColor());
    } else {
        painter.Draw(whole(), rect, GetColor());
    }
}

}  // namespace tavo::ui
