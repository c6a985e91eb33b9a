#pragma once

#include <vector>

#include "arena/battle/dresser/character_dresser.h"

/// Makes up outfits for development.
namespace tavo::CharHelper {

inline constexpr int kArchetypeCount = 5;

constexpr CharacterDresser::WeaponIds Create1HSword() {
    return {180004, 180003};
}
constexpr CharacterDresser::WeaponIds Create2HSword() {
    return {180001, 0};
}
constexpr CharacterDresser::WeaponIds CreateBow() {
    return {180000, 0};
}
constexpr CharacterDresser::WeaponIds CreateDualWeild() {
    return {180004, 0};
}
constexpr CharacterDresser::WeaponIds CreateStaff() {
    return {180002, 0};
}

/// A random entry for every body slot that has a catalogue, and the weapons of `arch`, a WeaponFamily.
void CreateArchetype(const std::vector<EquipmentCatalogue>& availAssets, std::vector<int>& armorIds,
                     CharacterDresser::WeaponIds& weaponIds, int arch);

}  // namespace tavo::CharHelper
