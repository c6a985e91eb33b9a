#pragma once

#include "engine/ui/layout/rectangle.h"

// Finds the widgets that the tutorial points at, in the current orientation. Each gives null for one that is not shown.
namespace tavo::HintTargets {

/// `widget`, if the player could tap it now. A bubble that blocks everything else must have no other kind of target, or
/// the game could not go on.
ui::Rectangle* IfTappable(ui::Rectangle* widget);

ui::Rectangle* QuestsButton();
ui::Rectangle* MarketButton();
ui::Rectangle* ProfileButton();
ui::Rectangle* NameButton();
ui::Rectangle* AvatarButton();
ui::Rectangle* FirstQuestItem();
ui::Rectangle* SearchItemButton();
ui::Rectangle* CraftItemButton();
/// The item whose recipe the workshop shows.
ui::Rectangle* RecipeRoot();
/// The second of the root's components, in the tree that `container` holds.
ui::Rectangle* RecipeComponent(const ui::Rectangle& container);
ui::Rectangle* CraftMaximumButton();
ui::Rectangle* BuildingInfoButton();

}  // namespace tavo::HintTargets
