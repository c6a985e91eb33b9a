/*
 * Holds the small readers that the other content readers share. Each takes one node, checks or
 * converts its value, and reports a misfit on that same node, so that the message can point to the
 * place in the file. The enum readers map the names used in the files to values, so renaming a
 * value in the code leaves the files valid.
 */
#include "server/content/reading.h"

#include <charconv>

namespace tavo::server {

int ReadPositive(const DataNode& node) {
    const int number = node.As<int>();
    // Zero is refused as well as negative numbers.
    if (number <= 0) node.Fail("expected a number above zero");
    return number;
}

int ReadKeyAsId(const DataNode& member) {
    const std::string& key = member.Key();
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // Both checks are needed. For the key "12a" from_chars succeeds with 12 but stops at the
    // letter, so only the end pointer shows the rest. An empty key or a number too large for an
    // int sets the error.
    if (error != std::errc{} || end != key.data() + key.size()) member.Fail("expected an id as the name");
    return id;
}

Vector2Int ReadCell(const DataNode& node) {
    const std::vector<int> numbers = node.AsList<int>();
    // The first number becomes x and the second y.
    if (numbers.size() != 2) node.Fail("expected two numbers");
    return {numbers[0], numbers[1]};
}

Dictionary<int, int> ReadItems(const DataNode& node) {
    Dictionary<int, int> items;
    // Two keys can give the same id, as "7" and "07" do; the later amount then replaces the
    // earlier one and is not added to it.
    for (const DataNode& item : node.Items()) items[ReadKeyAsId(item)] = ReadPositive(item);
    return items;
}

CharacterClasses ReadClass(const DataNode& node) {
    using enum ArenaCharacter::CharacterClasses;
    return node.AsOneOf<CharacterClasses>({{"Warrior", Warrior},
                                           {"Guardian", Guardian},
                                           {"Paladin", Paladin},
                                           {"Mage", Mage},
                                           {"Warlock", Warlock},
                                           {"Priest", Priest},
                                           {"Assassin", Assassin},
                                           {"Druid", Druid},
                                           {"Ranger", Ranger}});
}

CharacterAttributesEnum ReadAttribute(const DataNode& node) {
    using enum ArenaCharacter::CharacterAttributesEnum;
    return node.AsOneOf<CharacterAttributesEnum>(
        {{"Strength", Strength}, {"Intellect", Intellect}, {"Dexterity", Dexterity}, {"Vitality", Vitality}});
}

ArmorClass ReadArmorClass(const DataNode& node) {
    using enum ArmorClass;
    // None is not among the names, so a file cannot ask for it.
    return node.AsOneOf<ArmorClass>({{"Light", Light}, {"Medium", Medium}, {"Heavy", Heavy}});
}

WeaponType ReadWeaponType(const DataNode& node) {
    using enum WeaponType;
    return node.AsOneOf<WeaponType>({{"Axe", Axe},
                                     {"Bow", Bow},
                                     {"Sword", Sword},
                                     {"Mace", Mace},
                                     {"GreatSword", GreatSword},
                                     {"GreatAxe", GreatAxe},
                                     {"GreatHammer", GreatHammer},
                                     {"Staff", Staff},
                                     {"Wand", Wand}});
}

}  // namespace tavo::server
