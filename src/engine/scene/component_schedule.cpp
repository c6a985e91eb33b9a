/*
 * Keeps components in three call lists and walks them in each frame. A component joins a list only
 * if its class overrides that hook, and while it awaits OnFirstActive it gets neither frame hook.
 */
#include "engine/scene/component_schedule.h"

namespace tavo {

void ComponentSchedule::Add(Component& component) {
    if (component.awaitsFirstActive_) firstActive_.Add(component);
    if (component.kind_->HasFrame) frame_.Add(component);
    if (component.kind_->HasAfterFrame) afterFrame_.Add(component);
}

void ComponentSchedule::Remove(Component& component) {
    if (component.awaitsFirstActive_) firstActive_.Remove(component);
    if (component.kind_->HasFrame) frame_.Remove(component);
    if (component.kind_->HasAfterFrame) afterFrame_.Remove(component);
}

void ComponentSchedule::RunFirstActive() {
    // Components enabled by these hooks join behind the current walk, so the rounds repeat until
    // none is waiting.
    while (firstActive_.Size() > 0) {
        firstActive_.ForEach([this](Component& component) {
            // Taken off here because, once the flag is cleared, Remove no longer looks in this
            // list.
            firstActive_.Remove(component);
            component.awaitsFirstActive_ = false;
            component.OnFirstActive();
        });
    }
}

void ComponentSchedule::RunFrame() {
    frame_.ForEach([](Component& component) {
        if (!component.awaitsFirstActive_) component.OnFrame();
    });
}

void ComponentSchedule::RunAfterFrame() {
    afterFrame_.ForEach([](Component& component) {
        if (!component.awaitsFirstActive_) component.OnAfterFrame();
    });
}

}  // namespace tavo
