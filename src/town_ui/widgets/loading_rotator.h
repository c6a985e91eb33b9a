#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace tavo {

/// Spins a loading indicator in the plane of the screen.
class LoadingRotator : public Component {
public:
    float speed = 0;  ///< Degrees a second.

    void OnFrame() override {
        Object().SetLocalEulerAngles(Object().LocalEulerAngles() + Vector3(0, 0, speed * Clock::Delta()));
    }
};

}  // namespace tavo
