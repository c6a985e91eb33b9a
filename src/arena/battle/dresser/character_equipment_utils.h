#pragma once

#include "arena/battle/dresser/equipment_prefab_holder.h"
#include "engine/render/picture.h"

namespace tavo::CharacterEquipmentUtils {

inline constexpr PixelRect kNoTextureRect{-1, -1, -1, -1};

/// Where a slot paints in a hero's atlas, or kNoTextureRect. The rectangles overlap; later slots lie on top.
PixelRect GetTextureRect(ItemType type, float scaleFactor = 1);

}  // namespace tavo::CharacterEquipmentUtils
