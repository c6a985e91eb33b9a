#pragma once

#include "scenes/kit/kit.h"
#include "scenes/town_scene.h"
#include "town_ui/ui_manager.h"

// What the function that builds a panel of the town works with. It runs twice, once for each orientation.
namespace tavo {

/// The sort orders of the town's canvases. The arena's own screens lie below kHudOrder.
inline constexpr int kWorldWidgetsOrder = 10;  ///< What follows a point of the world.
inline constexpr int kMapButtonsOrder = 20;
inline constexpr int kMapControlsOrder = 30;  ///< What belongs to the selected building or visitor.
inline constexpr int kHudOrder = 100;         ///< The panels and the counters.
inline constexpr int kHintsOrder = 800;
inline constexpr int kNoticesOrder = 900;  ///< The news, the rating and the ads, which a hint must not block.
inline constexpr int kToastOrder = kStartScreenOrder + 100;  ///< A refused sign-in says why.

struct TownLayout {
    static constexpr float kCountersHeight = 34;  ///< Along the top in landscape, along the bottom in portrait.
    /// In portrait the panels keep this much free above the counters, where the gains rise from them. A LowerPanel
    /// takes part of it from the HUD above: it reaches kLowerPanelRise over the middle of the screen.
    static constexpr float kGainsRoom = 48;
    static constexpr float kLowerPanelRise = 22;

    /// The room that the counters leave the panels, pop-ups and notices of a layout: below them in landscape, above
    /// them and the gains in portrait.
    static constexpr ui::Insets RoomBesideCounters(bool landscape) {
        // The ribbon has clearance of its own, so a dialog's room may reach a little under the counters.
        return landscape ? ui::Insets{.Top = kCountersHeight - 4} : ui::Insets{.Bottom = kCountersHeight + kGainsRoom};
    }

    const TownScene& Town;
    UiManager& Ui;
    IngameUiLayout& Widgets;  ///< This orientation's, to bind to.
    bool Landscape;

    /// The action of a button that opens or closes `panel`.
    std::function<void()> Switch(GamePanel panel) const;

    // These are hidden at first; bind them to the panel's widget. `children` go in "PopUp/Content".

    /// A dialog with a close button that dims everything but the counters. Its content gets up to 290 dp of height in
    /// landscape and 350 dp of width in portrait.
    kit::Node MainPanel(std::string name, GamePanel panel, std::string title, Vector2 size, kit::Nodes children) const;
    /// A MainPanel in landscape. In portrait it is the lower half of the screen, untitled.
    kit::Node LowerPanel(std::string name, GamePanel panel, std::string title, Vector2 size, kit::Nodes children) const;
    /// A parchment dialog with a close button that dims everything, in the room that a MainPanel has. With a height
    /// of 0 it fits its content.
    kit::Node PopUp(std::string name, GamePanel panel, std::string title, Vector2 size, kit::Nodes children) const;
    /// A small PopUp that ends in two buttons. They lie directly in its content, where the rules look for them.
    kit::Node Question(std::string name, GamePanel panel, std::string title, kit::Nodes children, const kit::Node& left,
        const kit::Node& right) const;

private:
    /// `dialog` over a dimmed town, within the room that the counters leave.
    kit::Node BesideCounters(std::string name, const kit::Node& dialog) const;
};

}  // namespace tavo
