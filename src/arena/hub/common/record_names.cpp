/*
 * Converts enumeration values to display names and back through fixed tables. The weapon and
 * armour tables are indexed by the enumerator's value, while the class table runs parallel to
 * kHeroClasses and is reached by position there. A value outside its table comes out as its
 * number, and an unknown name parses to nullopt.
 */
#include "arena/hub/common/record_names.h"

#include <algorithm>
#include <span>

namespace tavo {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kWeaponTypeNames[] = {"Axe",      "Bow",         "Sword", "Mace", "GreatSword",
                                                 "GreatAxe", "GreatHammer", "Staff", "Wand"};
constexpr std::string_view kArmorClassNames[] = {"None", "Light", "Medium", "Heavy"};
constexpr std::string_view kArmorTypeNames[] = {"None",  "Helmet", "Shoulders", "Chest",  "Gloves", "Back",
                                                "Shoes", "Pants",  "Shield",    "Amulet", "Ring"};
// Entry i names kHeroClasses[i], so the two arrays must change together.
constexpr std::string_view kHeroClassNames[] = {"Warrior", "Guardian", "Paladin", "Mage",  "Warlock",
                                                "Priest",  "Assassin", "Druid",   "Ranger"};

// A negative value turns into a huge size_t, so the one upper bound check catches it too and the
// result is the number, such as "-1".
std::string NameAt(Names names, auto value) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

std::optional<size_t> IndexOfName(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
}

}  // namespace

std::string NameOf(KeshServer::WeaponType type) {
    return NameAt(kWeaponTypeNames, type);
}

std::string NameOf(KeshServer::ArmorClass armorClass) {
    return NameAt(kArmorClassNames, armorClass);
}

std::string NameOf(KeshServer::ArmorEquipmentType type) {
    return NameAt(kArmorTypeNames, type);
}

std::string NameOf(KeshServer::CharacterClasses heroClass) {
    // None is not in kHeroClasses and would otherwise be written as its number.
    if (heroClass == KeshServer::CharacterClasses::None) return "None";
    const auto* found = std::ranges::find(kHeroClasses, heroClass);
    if (found == std::end(kHeroClasses)) return std::to_string(static_cast<int>(heroClass));
    return NameAt(kHeroClassNames, found - kHeroClasses);
}

std::optional<KeshServer::ArmorEquipmentType> ParseArmorType(std::string_view name) {
    const auto index = IndexOfName(kArmorTypeNames, name);
    if (!index) return std::nullopt;
    return static_cast<KeshServer::ArmorEquipmentType>(*index);
}

std::optional<KeshServer::CharacterClasses> ParseCharacterClass(std::string_view name) {
    // "None" is not in this table and gives nullopt, whereas ParseArmorType turns it into the
    // enumerator with value 0.
    const auto index = IndexOfName(kHeroClassNames, name);
    if (!index) return std::nullopt;
    return kHeroClasses[*index];
}

}  // namespace tavo
