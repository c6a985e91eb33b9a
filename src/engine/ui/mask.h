#pragma once

#include "engine/ui/widget.h"

namespace tavo::ui {

/// Clips the drawing and the touches of everything below its object to its upright screen rectangle.
class Mask : public Widget {
public:
    Insets Margins;  ///< In dp.

    Rect ScreenClip() const;
};

}  // namespace tavo::ui
