/*
 * Filters the mixed Gear list by type anew on each call, so reordering or trimming a returned list
 * leaves Gear as it was.
 */
#include "protocol/records/arena_equipment.h"

#include <vector>

namespace tavo::KeshServer {

List<ArenaArmorItem> ArenaInventory::Armors() const {
    return AllOf<ArenaArmorItem>(Gear);
}

List<ArenaWeaponItem> ArenaInventory::Weapons() const {
    return AllOf<ArenaWeaponItem>(Gear);
}

List<ArenaArmorItem> ArenaInventory::GetArmor(ArmorEquipmentType armorType) const {
    List<ArenaArmorItem> armors = Armors();
    std::erase_if(armors, [armorType](const auto& armor) { return armor->ArmorEquipType != armorType; });
    return armors;
}

}  // namespace tavo::KeshServer
