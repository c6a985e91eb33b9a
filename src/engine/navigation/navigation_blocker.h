#pragma once

#include "engine/navigation/navigation_geometry.h"
#include "engine/scene/component.h"

namespace tavo {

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
