#pragma once

#include <utility>

#include "engine/core/event.h"

namespace tavo {

/// A value that announces its changes.
template <class T>
class ReactiveProperty {
public:
    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        OnValueChanged(value_);
    }

    Event<const T&> OnValueChanged;

private:
    T value_{};
};

}  // namespace tavo
