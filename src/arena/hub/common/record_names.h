#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/records/arena_character.h"

// The arena's enumerations as the screens write them: "GreatSword". A value without a name is written as its number.
namespace tavo {

std::string NameOf(KeshServer::WeaponType type);
std::string NameOf(KeshServer::ArmorClass armorClass);
std::string NameOf(KeshServer::ArmorEquipmentType type);
std::string NameOf(KeshServer::CharacterClasses heroClass);

/// Case-sensitive.
std::optional<KeshServer::ArmorEquipmentType> ParseArmorType(std::string_view name);
std::optional<KeshServer::CharacterClasses> ParseCharacterClass(std::string_view name);

/// The nine classes, in the order of their values.
inline constexpr KeshServer::CharacterClasses kHeroClasses[] = {
    KeshServer::CharacterClasses::Warrior,  KeshServer::CharacterClasses::Guardian,
    KeshServer::CharacterClasses::Paladin,  KeshServer::CharacterClasses::Mage,
    KeshServer::CharacterClasses::Warlock,  KeshServer::CharacterClasses::Priest,
    KeshServer::CharacterClasses::Assassin, KeshServer::CharacterClasses::Druid,
    KeshServer::CharacterClasses::Ranger};

}  // namespace tavo
