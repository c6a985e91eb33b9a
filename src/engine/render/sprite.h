#pragma once

#include <memory>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace tavo {

/// The widths, in the sprite's pixels, of the rim that nine-slice drawing does not stretch.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A region of a texture that the interface shows. Nothing here makes a lazy texture paint itself.
struct Sprite {
    TexturePtr Source;
    Rect Region;          ///< In the texture's pixels.
    Vector2 Pivot{0.5f};  ///< 0..1 across the region.
    SpriteBorder Border;

    /// A sprite over all of `texture`.
    static std::shared_ptr<Sprite> Whole(TexturePtr texture, SpriteBorder border = {}) {
        const Rect region{Vector2(0), texture->Size()};
        return std::make_shared<Sprite>(Sprite{.Source = std::move(texture), .Region = region, .Border = border});
    }

    /// In pixels.
    Vector2 Size() const { return Region.Size(); }
    /// The region in texture coordinates.
    Rect Uv() const { return {Region.Min / Source->Size(), Region.Max / Source->Size()}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace tavo
