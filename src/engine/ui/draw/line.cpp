/*
 * Level and upright segments become rectangles that reach half the thickness past both ends, which
 * closes square corners. Coinciding points also take that branch, as DrawStroke cannot find a
 * direction between them.
 */
#include "engine/ui/draw/line.h"

#include "engine/ui/draw/painter.h"

namespace tavo::ui {

void Line::Paint(Painter& painter) {
    const float half = Thickness / 2;
    for (size_t i = 1; i < Points.size(); ++i) {
        const Vector2 from = Points[i - 1];
        const Vector2 to = Points[i];
        if (from.x == to.x || from.y == to.y) {
            painter.Fill({glm::min(from, to) - half, glm::max(from, to) + half}, GetColor());
        } else {
            painter.DrawStroke(from, to, Thickness, GetColor());
        }
    }
}

}  // namespace tavo::ui
