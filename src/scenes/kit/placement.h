#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/insets.h"

namespace tavo::kit {

/// What a node's modifiers have said about its size and place.
struct Placement {
    Vector2 Size{0};              ///< 0 along an axis for which none was given.
    std::optional<Rect> Anchors;  ///< Takes it out of its parent's layout.
    std::optional<Vector2> Pivot;
    Vector2 Offset{0};   ///< Along the axes where the anchors meet.
    ui::Insets Margins;  ///< Along the others.
    float Weight = 0;
    bool FillsAcross = false;

    void ApplyTo(SceneObject& object) const;
};

}  // namespace tavo::kit
