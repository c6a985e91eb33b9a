/*
 * Keeps a toggle's state, its two looks and its group in step. Taps and setters both end in
 * Switch, which updates the looks, turns the other members off and then raises the event, so a
 * listener of the newly chosen toggle finds the others already off.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/scene_object.h"

namespace tavo::ui {
namespace {

const ToggleGroup* GroupOf(const Toggle& toggle) {
    const SceneObject* parent = toggle.Object().Parent();
    return parent ? parent->Get<ToggleGroup>() : nullptr;
}

}  // namespace

void Toggle::OnTap(const PointerEvent&) {
    if (!IsUsable()) return;
    const ToggleGroup* group = GroupOf(*this);
    if (on_ && group) return;
    AnnounceUse();
    SetOn(!on_);
}

void Toggle::Switch(bool on, bool notify) {
    // The new state is stored before the comparison; an unchanged one ends here, so group members
    // that are already off raise no event.
    if (std::exchange(on_, on) == on) return;
    ShowState();
    if (const ToggleGroup* group = GroupOf(*this); group && on) {
        for (const Ref<Toggle>& other : group->Members()) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    if (notify) OnValueChanged(on);
}

void Toggle::ShowState() const {
    if (ShownWhenOn) ShownWhenOn->SetActive(on_);
    if (ShownWhenOff) ShownWhenOff->SetActive(!on_);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members;
    for (const SceneObject* child : Object().Children()) {
        if (auto* toggle = child->Get<Toggle>()) members.emplace_back(toggle);
    }
    return members;
}

}  // namespace tavo::ui
