#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

/// The craftables, the chosen one's recipe and the queue.
kit::Node WorkshopPanel(const TownLayout& layout);
/// The recipe tree on its sheet, connected to the scene's CraftUiDrawer.
kit::Node RecipeSheet(const TownLayout& layout);

kit::Node OrderConfirmationPopUp(const TownLayout& layout);
kit::Node OrderCancelationPopUp(const TownLayout& layout);
kit::Node SearchOrCraftPopUp(const TownLayout& layout);

}  // namespace tavo
