#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"

namespace tavo::ui {

/// The first enabled component of `object` that is a `T`.
template <class T>
T* GetEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* match = component->IsEnabled() ? component->template Cast<T>() : nullptr) return match;
    }
    return nullptr;
}

/// Base of the components that occupy their object's rectangle.
class Widget : public Component {
public:
    /// The object's rectangle, added if it has none.
    Rectangle& Area() const {
        if (!area_) area_ = Rectangle::Of(Object());
        return *area_;
    }

private:
    mutable Ref<Rectangle> area_;
};

}  // namespace tavo::ui
