#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/text/font.h"

namespace tavo::ui {

/// A part of a texture.
struct Patch {
    const Texture* Source = nullptr;
    Rect Uv;

    /// The part of it between two fractions of its size.
    Patch Part(Vector2 min, Vector2 max) const {
        return {Source, {Uv.Min + min * Uv.Size(), Uv.Min + max * Uv.Size()}};
    }
};

struct GlyphPatch {
    Patch Picture;
    Rect Pixels;  ///< Where it goes, from the pen.
};

/// The glyphs and drawings in use, rasterised at the sizes they are shown and packed together, so that most of the
/// interface is drawn from one texture. What it gives out is good until the next Trim.
class Atlas {
public:
    static constexpr int kStrokeRows = 5;  ///< The first and the last are clear.

    Atlas();
    ~Atlas();

    const Patch& White();
    /// White that fades out at the top and the bottom, for the smooth edges of slanted strokes.
    const Patch& Stroke();
    const GlyphPatch& Find(const Glyph& glyph, float pixelSize, float outlinePixels);
    /// `magnification` is screen pixels for each of the sprite's. One that is not a drawing stays in its own texture.
    Patch Find(const Sprite& sprite, float magnification);

    /// Starts afresh when sizes that are no longer shown have piled up. Call it between frames.
    void Trim();

private:
    struct Page;

    Patch Add(const Picture& picture);

    std::vector<std::unique_ptr<Page>> pages_;
    Patch white_;
    Patch stroke_;
    std::unordered_map<uint64_t, GlyphPatch> glyphs_;
    std::unordered_map<const Sprite*, std::unordered_map<int, Patch>> drawings_;  ///< By their longer side in pixels.
};

}  // namespace tavo::ui
