#pragma once

#include "engine/ui/widget.h"

namespace tavo::ui {

/// Clips the drawing and the touches of everything below its object to its upright screen rectangle.
class Mask : public Widget {
public:
    Insets Margins;  ///< In dp.

    Rect ScreenClip() const { return Area().LocalToScreen(Margins.Shrink(Area().LocalRect())); }
};

}  // namespace tavo::ui
