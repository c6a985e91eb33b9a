#pragma once

#include "engine/navigation/navigation_geometry.h"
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

/// A box that is cut out of the surfaces of its scene, so that paths lead around it. Each move rebuilds some tiles.
class NavigationBlocker final : public Component {
public:
    /// In the object's space.
    NavigationBlocker(Vector3 centre, Vector3 size) : centre_(centre), size_(size) {}

    BlockedBox WorldBox() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    Vector3 centre_;
    Vector3 size_;
};

}  // namespace tavo
