#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace tavo {

/// Turns its object without end: a mill's sails, a floating crystal.
class TurningPart : public Component {
public:
    /// About the object's own axes.
    explicit TurningPart(Vector3 degreesPerSecond) : speed_(degreesPerSecond) {}

    void OnFrame() override {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * FromEuler(speed_ * Clock::Delta())));
    }

private:
    Vector3 speed_;
};

}  // namespace tavo
