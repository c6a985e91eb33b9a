#pragma once

#include "arena/hub/forge/equipment_forge_ui_manager.h"
#include "scenes/kit/node.h"

namespace tavo {

/// Unveils the item just forged, in the colour of its rarity, beside its values.
kit::Node ForgeResultPanel(EquipmentForgeUIManager& forge);

}  // namespace tavo
