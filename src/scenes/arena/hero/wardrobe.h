#pragma once

#include <vector>

#include "arena/battle/dresser/equipment_prefab_holder.h"

namespace tavo {

/// The catalogues of assets/heroes/wardrobe.json by ItemType, none where a slot is unused. They are read once for each
/// engine; men and women share all but Skin, Hair and Beard. Every piece of gear has its ItemImage, and shields are in
/// the Weapon catalogue.
const std::vector<EquipmentCatalogue>& HeroCatalogues(bool male = true);

const std::vector<Color>& HeroHairColors();

/// What a body shows before it is dressed.
TexturePtr BareSkin(bool male);

}  // namespace tavo
