/*
 * Makes up an outfit from random armour and a fixed weapon set.
 */
#include "arena/battle/dresser/char_helper.h"

namespace tavo::CharHelper {

void CreateArchetype(const std::vector<EquipmentCatalogue>& availAssets, std::vector<int>& armorIds,
                     CharacterDresser::WeaponIds& weaponIds, int arch) {
    armorIds.clear();
    // Leaves out the last catalogue; writing slot + 1 keeps an empty list from wrapping around.
    for (size_t slot = 0; slot + 1 < availAssets.size(); ++slot)
        armorIds.push_back(availAssets[slot] ? ItemIdOf(availAssets[slot]->GetRandomItem()) : kNoItem);

    constexpr std::array kWeapons{Create1HSword(), Create2HSword(), CreateBow(), CreateDualWeild(), CreateStaff()};
    // An arch out of range gets the first set.
    weaponIds = kWeapons[arch >= 0 && arch < kArchetypeCount ? arch : 0];
}

}  // namespace tavo::CharHelper
