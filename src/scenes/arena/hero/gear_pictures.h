#pragma once

#include <string>
#include <vector>

#include "arena/battle/dresser/equipment_prefab_holder.h"

namespace tavo {

struct WornModel {
    std::string Socket;
    std::string Model;  ///< For HeroPart.
};

/// All that a piece of armour adds to a hero.
struct ArmorDisplay {
    ItemType Slot = ItemType::Head;
    std::vector<WornModel> Models;
    TexturePtr Paint;     ///< Optional.
    std::string Garment;  ///< A robe or a cloak for HeroPart, or empty.
};

// Neither loads a model before its picture is first shown.

/// The piece as an invisible hero would wear it.
SpritePtr ArmorPicture(ArmorDisplay display);
SpritePtr WeaponPicture(std::string model, bool isShield);

}  // namespace tavo
