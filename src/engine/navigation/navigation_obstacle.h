#pragma once

#include "engine/scene/component.h"

namespace tavo {

/// Something round that agents steer about, except an agent on the same object. It may move freely.
class NavigationObstacle final : public Component {
public:
    explicit NavigationObstacle(float radius = 0.4f) : Radius(radius) {}

    void OnEnable() override;
    void OnDisable() override;

    float Radius;
};

}  // namespace tavo
