/*
 * Works out a hero's totals from the base attributes and the worn gear. The hero itself is left
 * unchanged, and missing parts count as nothing. With base Strength 10, a helmet of StrBonus 3 and
 * a main-hand weapon of StrBonus 5, the total is 18.
 */
#include "protocol/records/arena_character.h"

#include "engine/core/numbers.h"

namespace tavo::KeshServer {

namespace {

// A template because armour and weapons are handled through different pointer types. An empty slot
// adds nothing, and sums stop at the limit of the type instead of overflowing.
template <class Item>
void AddAttributeBonuses(UpdatedCharacterAttributes& totals, const std::shared_ptr<Item>& item) {
    if (!item) return;
    totals.Strength = SaturatingAdd(totals.Strength, item->StrBonus);
    totals.Dexterity = SaturatingAdd(totals.Dexterity, item->DexBonus);
    totals.Intellect = SaturatingAdd(totals.Intellect, item->IntBonus);
    totals.Vitality = SaturatingAdd(totals.Vitality, item->VitBonus);
}

}  // namespace

// Only Skills exists from the start; the hero's other pointers begin as null.
ArenaCharacter::ArenaCharacter() : Skills(std::make_shared<CharacterSkills>()) {}

UpdatedCharacterAttributes ArenaCharacter::UpdateAttributes() const {
    const CharacterAttributes& base = OrEmpty(BaseAttributes);
    const CharacterEquipedGear& gear = OrEmpty(EquipedGear);
    UpdatedCharacterAttributes totals{base.Strength, base.Dexterity, base.Intellect, base.Vitality};
    // The off hand is tried as armour here and as a weapon below; the view that does not fit is
    // null and is skipped. Only armour adds to Armor and MagicResistance.
    for (const auto& armor : {gear.Helmet, gear.Shoulders, gear.Chest, gear.Gloves, gear.Boots, gear.Pants, gear.Back,
                              gear.Amulet, gear.RingOne, gear.RingTwo, As<ArenaArmorItem>(gear.OffHand)}) {
        if (!armor) continue;
        totals.Armor = SaturatingAdd(totals.Armor, armor->BonusArmor);
        totals.MagicResistance = SaturatingAdd(totals.MagicResistance, armor->BonusMagicRes);
        AddAttributeBonuses(totals, armor);
    }
    AddAttributeBonuses(totals, As<ArenaWeaponItem>(gear.OffHand));
    AddAttributeBonuses(totals, gear.MainHand);
    return totals;
}

}  // namespace tavo::KeshServer
