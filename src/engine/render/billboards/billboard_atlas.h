#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace tavo {

/// Where the pictures of billboards are kept: textures cut into tiles, each texture one draw call. A tile holds the
/// surface's colour on its left, and its normal, depth and night glow on its right, so a picture suits any light.
class BillboardAtlas {
public:
    /// The side of either half of a tile, in pixels.
    static constexpr int kPictureSide = 96;

    /// A free tile; the atlas grows as needed.
    int Take();
    void Release(int tile) { free_.push_back(tile); }

    /// Makes `card` a square from −1 to 1 in x and y that shows `tile`.
    void Dress(Drawable& card, int tile) const;
    /// Draws the sphere of `radius` about the middle of `model` into `tile`, looking along `view`. Needs graphics.
    void Capture(int tile, const Drawable& model, float radius, Quaternion view) const;

private:
    void AddPage();

    std::vector<MaterialPtr> pages_;
    std::vector<int> free_;
    MeshPtr square_;
};

}  // namespace tavo
