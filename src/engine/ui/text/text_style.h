#pragma once

#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/font.h"

namespace tavo::ui {

/// Everything that decides where a text's characters go.
struct TextStyle {
    Typeface Face = Typeface::Body;
    float Size = 14;    ///< In sp, which is dp here.
    float MinSize = 0;  ///< Above 0, the text shrinks down to this size to fit its rectangle.
    Vector2 Alignment = kMiddleLeft;
    float LineSpacing = 1;  ///< Multiplies the natural distance, which is 1.2 times the size.
    bool Wrap = true;
    bool Ellipsis = false;  ///< What still does not fit is cut off with "…" instead of spilling out.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tavo::ui
