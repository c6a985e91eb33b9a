#pragma once

#include <functional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tavo {

/// The control of a development scene: a key that does something.
class KeyAction : public Component {
public:
    KeyAction(char key, std::function<void()> action) : key_(static_cast<Key>(key)), action_(std::move(action)) {}

    void OnFrame() override {
        if (Input::KeyWentDown(key_)) action_();
    }

private:
    Key key_;
    std::function<void()> action_;
};

}  // namespace tavo
