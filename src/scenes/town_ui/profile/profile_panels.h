#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

kit::Node ProfilePanel(const TownLayout& layout);
kit::Node AvatarSelectionPopUp(const TownLayout& layout);
kit::Node AvatarConfirmationPopUp(const TownLayout& layout);
kit::Node ChangeNamePopUp(const TownLayout& layout);

}  // namespace tavo
