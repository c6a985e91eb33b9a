#pragma once

#include <vector>

#include "engine/ui/draw/graphic.h"

namespace tavo::ui {

/// Straight strokes through a list of points, for the connectors of diagrams.
class Line : public Graphic {
public:
    std::vector<Vector2> Points;  ///< In dp from the pivot.
    float Thickness = 2;          ///< In dp.

    void Paint(Painter& painter) override;
};

}  // namespace tavo::ui
