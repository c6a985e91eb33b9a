#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tavo {

namespace ui {
class Rectangle;
}

/// On a panel that dims the town. While it is open, the HUD's controls that its dialog covers in part give way to it.
class HudCover : public Component {
public:
    Ref<ui::Rectangle> Dialog;

    void OnEnable() override;
    void OnDisable() override;

    /// The boxes on the screen of the dialogs of the open covers, each frame and each part of it apart: what stands
    /// out of a frame, as its title and its close button do, leaves the room beside it uncovered.
    static std::vector<Rect> OpenDialogs();
};

/// On the HUD's buttons: hides each one that an open HudCover covers in part, and lets touches through it.
class GivesWayToPanels : public Component {
public:
    void OnAfterFrame() override;
};

}  // namespace tavo
