#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tavo {

namespace ui {
class Rectangle;
}  // namespace ui

/// On a panel that dims the town. While it is open, the HUD's controls that its dialog covers in part give way to it.
class HudCover : public Component {
public:
    Ref<ui::Rectangle> Dialog;

    void OnEnable() override;
    void OnDisable() override;

    /// Whether any cover is open.
    static bool AnyOpen();

    /// Puts in `dialogs` the boxes on the screen of the dialogs of the open covers, each frame and each part of it
    /// apart: what stands out of a frame, as its title and its close button do, leaves the room beside it uncovered.
    /// It reuses the vector's room, so that a caller that keeps one allocates nothing while the covers stay open.
    static void OpenDialogs(std::vector<Rect>& dialogs);
};

/// On the HUD's buttons: veils each one that an open HudCover covers in part, apart from the fade that shows a button's
/// panel open, and lets touches through it. It judges
/// them again only when a cover opens, closes or moves, when a control shows, hides or moves, or when the screen
/// changes; a frame in which none of that happens costs a few comparisons, and allocates nothing.
class GivesWayToPanels : public Component {
public:
    void OnAfterFrame() override;

private:
    /// The controls that give way on their own: the HUD's buttons, and each store beside the hourglass.
    template <class Visit>
    void ForEachControl(const Visit& visit) const;

    /// Whether what the judgement depends on differs from the last one's, which it then takes in.
    bool Changed();
    void Judge();

    bool judged_ = false;
    Vector2 screen_{0};
    std::vector<Rect> dialogs_;
    std::vector<Rect> seenDialogs_;
    std::vector<Rect> controls_;  ///< Where each control was; empty when it was hidden.
    std::vector<Rect> seenControls_;
};

}  // namespace tavo
