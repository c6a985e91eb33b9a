#pragma once

#include <optional>

#include "engine/ui/draw/graphic.h"

namespace tavo {

/// Glowing specks that drift up through the rectangle without end.
class RisingEmbers : public ui::Graphic {
public:
    void Paint(ui::Painter& painter) override;
};

/// Sparks that fly from the middle of the rectangle to its edge, once for each Play.
class SparkBurst : public ui::Graphic {
public:
    void Play();
    void Paint(ui::Painter& painter) override;

private:
    std::optional<float> playedAt_;  ///< Real time.
};

/// Lets `widget` spring from `fromScale` to its own size.
void PopIn(SceneObject& widget, float fromScale, float seconds);

}  // namespace tavo
