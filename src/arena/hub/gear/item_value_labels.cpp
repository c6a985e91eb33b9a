/*
 * Finds the value labels on an item card and fills them, with bare numbers or with text marked
 * against a worn item. A null label is skipped by the helpers, so one set of labels can serve
 * cards with different contents. ShowCompared also switches between the armour and weapon
 * sections, while ShowPlain only writes text and leaves it to ShowSections what is visible.
 */
#include "arena/hub/gear/item_value_labels.h"

#include <fmt/format.h>

#include "arena/hub/common/record_names.h"
#include "arena/hub/common/widget_lookup.h"
#include "base/number_formats.h"

namespace tavo {
namespace {

// A range of exactly 3 still reads Melee; anything above it reads Ranged.
constexpr float kLongestMeleeRange = 3;

void Write(const Ref<ui::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void ShowSectionsOf(std::initializer_list<Ref<ui::Text>> labels, bool shown) {
    for (const Ref<ui::Text>& label : labels) {
        if (label) label->Object().Parent()->SetActive(shown);
    }
}

// Takes either kind of item, since both name their four bonus fields alike.
void WriteBonuses(const ItemValueLabels& labels, const auto& item) {
    Write(labels.StrVal, std::to_string(item.StrBonus));
    Write(labels.IntVal, std::to_string(item.IntBonus));
    Write(labels.DexVal, std::to_string(item.DexBonus));
    Write(labels.VitVal, std::to_string(item.VitBonus));
}

}  // namespace

void ItemValueLabels::FindUnder(const SceneObject& card) {
    const auto find = [&card](std::string_view section) {
        // The name is used twice: "Strength" becomes "Strength/StrengthVal". Section and label
        // must therefore be renamed together in the scene.
        return FindWidget<ui::Text>(card, fmt::format("{0}/{0}Val", section));
    };
    ArmorVal = find("Armor");
    ArmorType = find("ArmorGrade");
    MagicResVal = find("MagicResistance");
    DamageVal = find("Damage");
    RangeVal = find("Range");
    AttackSpeedVal = find("AttackSpeed");
    WeaponTypeVal = find("WeaponType");
    StrVal = find("Strength");
    IntVal = find("Intellect");
    DexVal = find("Dexterity");
    VitVal = find("Vitality");
}

void ItemValueLabels::ShowSections(bool armor) const {
    ShowSectionsOf({ArmorVal, ArmorType, MagicResVal}, armor);
    ShowSectionsOf({DamageVal, RangeVal, AttackSpeedVal, WeaponTypeVal}, !armor);
}

void ItemValueLabels::ShowCompared(const GearItem& item, const GearItem& worn, const ComparisonMarks& marks) const {
    const auto armor = KeshServer::As<KeshServer::ArenaArmorItem>(item);
    // Anything that is not armour gets the weapon sections.
    ShowSections(armor != nullptr);
    if (armor) Write(ArmorType, NameOf(armor->AClass));
    if (const auto weapon = KeshServer::As<KeshServer::ArenaWeaponItem>(item)) {
        Write(WeaponTypeVal, NameOf(weapon->WType));
        Write(RangeVal, weapon->Range > kLongestMeleeRange ? "Ranged" : "Melee");
    }
    const ComparedValues values = CompareItem(item, worn, marks);
    // All eight are written whatever the kind. Those of the other kind are empty strings, which
    // wipe what an earlier item left in the labels.
    Write(ArmorVal, values.Armor);
    Write(MagicResVal, values.MagicResistance);
    Write(DamageVal, values.Damage);
    Write(AttackSpeedVal, values.AttackSpeed);
    Write(StrVal, values.Strength);
    Write(IntVal, values.Intellect);
    Write(DexVal, values.Dexterity);
    Write(VitVal, values.Vitality);
}

void ItemValueLabels::ShowPlain(const GearItem& item) const {
    using KeshServer::Utilities::ToGeneralFormat;
    if (const auto armor = KeshServer::As<KeshServer::ArenaArmorItem>(item)) {
        Write(ArmorVal, std::to_string(armor->BonusArmor));
        Write(MagicResVal, std::to_string(armor->BonusMagicRes));
        Write(ArmorType, NameOf(armor->AClass));
        WriteBonuses(*this, *armor);
    } else if (const auto weapon = KeshServer::As<KeshServer::ArenaWeaponItem>(item)) {
        Write(DamageVal, fmt::format("{} - {}", weapon->MinDamage, weapon->MaxDamage));
        Write(AttackSpeedVal, ToGeneralFormat(weapon->AttackSpeed));
        // The number itself, where ShowCompared reduces it to Melee or Ranged.
        Write(RangeVal, ToGeneralFormat(weapon->Range));
        WriteBonuses(*this, *weapon);
    } else {
        // WeaponTypeVal is not in the list, as no branch of this method writes it.
        for (const auto& label :
             {ArmorVal, ArmorType, MagicResVal, DamageVal, RangeVal, AttackSpeedVal, StrVal, IntVal, DexVal, VitVal}) {
            Write(label, "-");
        }
    }
}

}  // namespace tavo
