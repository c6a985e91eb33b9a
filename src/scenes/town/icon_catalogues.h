#pragma once

#include "town/catalogues/town_catalogues.h"

namespace tavo {

/// An icon for each drawing assets/sprites/craftables/<id>.svg, counting from 1.
CraftablesDataHolder CraftableIcons();

/// By Resource::ResourceType.
CraftablesDataHolder ResourceIcons();

}  // namespace tavo
