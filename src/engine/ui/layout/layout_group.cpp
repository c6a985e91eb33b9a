/*
 * Decides which children a group places, how much room they have and where aligned content starts;
 * the placing itself is left to Arrange in the derived groups. Members and Placing both ask
 * TakesPart, so a child that a group arranges is also one that counts as placed by it.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/ui/layout/layout_item.h"

namespace tavo::ui {

LayoutGroup& LayoutGroup::SetPadding(Insets padding) {
    Change(padding_, padding);
    return *this;
}

LayoutGroup& LayoutGroup::SetAlignment(Vector2 alignment) {
    Change(alignment_, alignment);
    return *this;
}

bool LayoutGroup::TakesPart(const SceneObject& child) {
    if (!child.IsActiveSelf() || child.IsDestroyPending() || !child.Get<Rectangle>()) return false;
    const auto* item = GetEnabled<LayoutItem>(child);
    return !item || !item->IsIgnored();
}

LayoutGroup* LayoutGroup::Placing(const SceneObject& object) {
    LayoutGroup* group = object.Parent() ? GetEnabled<LayoutGroup>(*object.Parent()) : nullptr;
    return group && TakesPart(object) ? group : nullptr;
}

SceneObject& LayoutGroup::OutermostPlacing(SceneObject& object) {
    const LayoutGroup* group = Placing(object);
    return group ? OutermostPlacing(group->Object()) : object;
}

std::vector<Rectangle*> LayoutGroup::Members() const {
    std::vector<Rectangle*> members;
    members.reserve(Object().Children().size());
    for (const SceneObject* child : Object().Children()) {
        if (TakesPart(*child)) members.push_back(child->Get<Rectangle>());
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const {
    // Padding wider than the group gives 0, not a negative room.
    return std::max(0.0f, (Area().Size() - padding_.Total())[IndexOf(axis)]);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const float spare = Room(axis) - size;
    // Alignment has y up but the start counts downwards, hence 1 - y: with 60 to spare, y = 1
    // starts at the top padding and y = 0 starts 60 below it.
    return axis == Axis::Horizontal ? padding_.Left + spare * alignment_.x : padding_.Top + spare * (1 - alignment_.y);
}

}  // namespace tavo::ui
