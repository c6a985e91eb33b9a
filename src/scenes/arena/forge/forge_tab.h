#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// The lobby's forge, with its EquipmentForgeUIManager: the choices beside the anvil, and the result over both.
kit::Node ForgeTab();

}  // namespace tavo
