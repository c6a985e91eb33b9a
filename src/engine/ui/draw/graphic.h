#pragma once

#include "engine/core/color.h"
#include "engine/ui/layout/layout_part.h"

namespace tavo::ui {

class Painter;

/// Base of the widgets that are drawn. Those of one object are drawn in the order they were added.
class Graphic : public LayoutPart {
public:
    /// Whether a touch on it stops here and goes to the handlers at or above its object. True at first for an image.
    bool TakesTouches = false;

    /// Widens the area that takes touches beyond the rectangle, in dp, to make a small picture a large enough target.
    Vector2 TouchMargin{0};
    /// Moves that area, in dp, towards the side where a picture near an edge or a neighbour has room for it.
    Vector2 TouchShift{0};

    /// Multiplies the colour; for a control's pressed and disabled looks.
    Color Shade = kWhite;

    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// The area that takes touches, as seen from the pivot.
    Rect TouchRect() const {
        const Rect rect = Area().LocalRect();
        return {rect.Min - TouchMargin + TouchShift, rect.Max + TouchMargin + TouchShift};
    }

    /// Draws in the rectangle's local space.
    virtual void Paint(Painter& painter) = 0;

private:
    Color color_ = kWhite;
};

}  // namespace tavo::ui
