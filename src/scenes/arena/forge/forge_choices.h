#pragma once

#include "arena/hub/forge/equipment_forge_ui_manager.h"
#include "scenes/kit/node.h"

namespace tavo {

/// The column with the tier's progress, the three drop-downs and the chances of each rarity.
kit::Node ForgeChoices(EquipmentForgeUIManager& forge);

}  // namespace tavo
