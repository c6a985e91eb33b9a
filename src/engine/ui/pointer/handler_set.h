#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widget.h"

namespace tavo::ui {

/// The nearest object at or above `object` with an enabled `Handler`, if any.
template <class Handler>
SceneObject* FindHandling(SceneObject* object) {
    while (object && !GetEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

/// The handlers of one kind that an object had enabled at one time. They still hear of a gesture's end when they have
/// been hidden since its start.
template <class Handler>
class HandlerSet {
public:
    HandlerSet() = default;

    /// Empty for no object.
    explicit HandlerSet(SceneObject* object) : object_(object) {
        if (!object) return;
        for (const auto& component : object->Components()) {
            if (component->IsEnabled() && component->template Cast<Handler>()) handlers_.emplace_back(*component);
        }
    }

    static HandlerSet Nearest(SceneObject* object) { return HandlerSet(FindHandling<Handler>(object)); }

    SceneObject* Object() const { return object_.Get(); }

    template <class Action, class... Args>
    void Tell(Action action, const Args&... arguments) const {
        for (const Ref<Component>& handler : handlers_) {
            if (handler) std::invoke(action, dynamic_cast<Handler&>(*handler), arguments...);
        }
    }

private:
    Ref<SceneObject> object_;
    std::vector<Ref<Component>> handlers_;
};

}  // namespace tavo::ui
