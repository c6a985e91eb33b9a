/*
 * Turns an item's numbers into rich text in which a value that differs from the worn item's is
 * followed by a coloured arrow and the difference. CompareItem finds out the item's kind and casts
 * the worn one to the same kind, so that a Comparer only ever holds two items with the same
 * fields. A null Worn means there is nothing to compare with, and the mark then shows the whole
 * value as a gain.
 */
#include "arena/hub/gear/item_comparison.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "base/number_formats.h"

namespace tavo {
namespace {

using KeshServer::ArenaArmorItem;
using KeshServer::ArenaWeaponItem;
using KeshServer::Utilities::ToGeneralFormat;

// Nothing closes the colour tag later either, so text appended after the number would be coloured
// too.
std::string Arrow(std::string_view color, int rise, std::string_view arrow) {
    return fmt::format("<color={}><size=30><voffset={}>{}</size></voffset>", color, rise, arrow);
}

/// Compares an `Item` with the worn one, if that is one too.
template <class Item>
struct Comparer {
    const Item& Shown;
    const Item* Worn;
    const ComparisonMarks& Marks;

    std::string Mark(int64_t gain) const {
        if (gain == 0) return {};
        return fmt::format("{}{}", gain > 0 ? Marks.BetterVal : Marks.WroseVal, std::abs(gain));
    }

    std::string Bonus(int Item::* field) const {
        const int64_t value = Shown.*field;
        // With 12 shown against 15 worn, the gain is -3 and the text is 12 with a red 3. With 0
        // against 5 it is a dash with a red 5. With nothing worn, a negative value counts as no
        // gain and leaves a bare dash.
        const int64_t gain = Worn ? value - Worn->*field : std::max<int64_t>(value, 0);
        return (value > 0 ? std::to_string(value) : "-") + Mark(gain);
    }

    ComparedValues Attributes() const {
        ComparedValues values;
        values.Strength = Bonus(&Item::StrBonus);
        values.Intellect = Bonus(&Item::IntBonus);
        values.Dexterity = Bonus(&Item::DexBonus);
        values.Vitality = Bonus(&Item::VitBonus);
        return values;
    }
};

int64_t MeanDamage(const ArenaWeaponItem& weapon) {
    // Widened before the sum so that two large ints cannot overflow. The division drops the half:
    // 5 and 8 give 6.
    return (int64_t{weapon.MinDamage} + weapon.MaxDamage) / 2;
}

std::string DamageMark(const Comparer<ArenaWeaponItem>& weapons) {
    const int64_t mean = MeanDamage(weapons.Shown);
    if (weapons.Worn) return weapons.Mark(mean - MeanDamage(*weapons.Worn));
    return weapons.Shown.MaxDamage > 0 ? weapons.Marks.BetterVal + std::to_string(mean) : "";
}

std::string SpeedMark(const Comparer<ArenaWeaponItem>& weapons) {
    // Without rounding, 1.3 less 1.2 would read 0.0999999.
    constexpr float kStepsPerSecond = 10000;
    // AttackSpeed is treated as the time between blows, so a smaller number is better and the
    // arrows with swapped colours are used.
    const float interval = weapons.Shown.AttackSpeed;
    if (!weapons.Worn) return interval > 0 ? weapons.Marks.BetterVal + ToGeneralFormat(interval) : "";
    // A raw 0.0999999 becomes 999.999 steps, rounds to 1000 and reads 0.1. A difference of less
    // than half a step becomes 0 and gets no mark.
    const float slower = std::round((interval - weapons.Worn->AttackSpeed) * kStepsPerSecond) / kStepsPerSecond;
    if (slower == 0) return {};
    return (slower > 0 ? weapons.Marks.WroseValDown : weapons.Marks.BetterValDown) + ToGeneralFormat(std::abs(slower));
}

ComparedValues Compare(const Comparer<ArenaArmorItem>& armors) {
    ComparedValues values = armors.Attributes();
    values.Armor = armors.Bonus(&ArenaArmorItem::BonusArmor);
    values.MagicResistance = armors.Bonus(&ArenaArmorItem::BonusMagicRes);
    return values;
}

ComparedValues Compare(const Comparer<ArenaWeaponItem>& weapons) {
    ComparedValues values = weapons.Attributes();
    values.Damage = fmt::format("{}-{}{}", weapons.Shown.MaxDamage, weapons.Shown.MinDamage, DamageMark(weapons));
    values.AttackSpeed = ToGeneralFormat(weapons.Shown.AttackSpeed) + SpeedMark(weapons);
    return values;
}

}  // namespace

ComparisonMarks::ComparisonMarks(int rise)
    : BetterVal(Arrow("green", rise, "▲")),
      WroseVal(Arrow("red", rise, "▼")),
      BetterValDown(Arrow("green", rise, "▼")),
      WroseValDown(Arrow("red", rise, "▲")) {}

ComparedValues CompareItem(const GearItem& item, const GearItem& worn, const ComparisonMarks& marks) {
    using KeshServer::As;
    if (const auto armor = As<ArenaArmorItem>(item)) {
        // The pointer that As returns lives until the end of this statement, so the raw one stays
        // valid throughout Compare.
        return Compare(Comparer<ArenaArmorItem>{*armor, As<ArenaArmorItem>(worn).get(), marks});
    }
    if (const auto weapon = As<ArenaWeaponItem>(item)) {
        return Compare(Comparer<ArenaWeaponItem>{*weapon, As<ArenaWeaponItem>(worn).get(), marks});
    }
    return {};
}

}  // namespace tavo
