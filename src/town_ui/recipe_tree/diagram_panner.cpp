/*
 * Limits a drag so that the content keeps covering the view, and applies the same limits after a
 * frame with a zero distance.
 */
#include "town_ui/recipe_tree/diagram_panner.h"

#include <algorithm>

#include "engine/ui/mask.h"

namespace tavo {

void DiagramPanner::Move(Vector2 distance) const {
    constexpr float kUnseenMove = 0.01f;
    const auto* mask = Content->Parent()->Object().Get<ui::Mask>();
    const Rect view = mask ? mask->ScreenClip() : Content->Parent()->ScreenRect();
    const Rect content = Content->ScreenRect();
    for (const ui::Axis axis : ui::kAxes) {
        const int i = ui::IndexOf(axis);
        const float least = view.Max[i] - content.Max[i];
        const float most = view.Min[i] - content.Min[i];
        // Content at 20 to 60 in a view of 0 to 100 gives a least of 40 and a most of -20, so it
        // moves by 10 to the middle, 30 to 70.
        distance[i] = least < most ? std::clamp(distance[i], least, most) : (least + most) / 2;
    }
    SceneObject& object = Content->Object();
    if (glm::length(distance) > kUnseenMove) object.SetPosition(object.Position() + Vector3(distance, 0));
}

}  // namespace tavo
