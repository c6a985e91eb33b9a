#pragma once

#include "engine/scene/component.h"

namespace tavo {

/// On a panel that dims the town. While one is open, the HUD's buttons that it would cover in part give way to it.
class HudCover : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static bool AnyOpen();
};

/// On the HUD's buttons: hides them, and lets touches through, while a HudCover is open. The counters stay.
class GivesWayToPanels : public Component {
public:
    void OnAfterFrame() override;
};

}  // namespace tavo
