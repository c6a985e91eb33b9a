#pragma once

#include <string_view>

#include "engine/ui/draw/graphic.h"
#include "engine/ui/sprites/sprite_library.h"

namespace tavo::ui {

enum class ImageFit {
    Stretch,  ///< Fills the rectangle; a sprite with borders is drawn in nine slices.
    Contain,  ///< As large as fits with its own proportions, centred; nothing without a sprite.
    Cover,    ///< Fills the rectangle with its own proportions, cropped.
    Tile,     ///< Repeats at its natural size.
};

/// Where the shown part of a partly filled image starts. The turning ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle, in the graphic's colour.
class Image : public Graphic, public Measurable {
public:
    Image() { TakesTouches = true; }

    ImageFit Fit = ImageFit::Stretch;
    FillFrom Fill = FillFrom::Left;
    float FillAmount = 1;   ///< The fraction that is shown, 0..1.
    float BorderScale = 1;  ///< Multiplies the size of nine-slice borders and of tiles.

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }
    void SetSprite(std::string_view name) { SetSprite(FindSprite(name)); }

    /// The sprite's natural size; nothing for a sliced one, which is a backdrop.
    Extent Measure(Axis axis) override;
    void Paint(Painter& painter) override;

private:
    SpritePtr sprite_;
};

}  // namespace tavo::ui
