#pragma once

#include <string>

#include "arena/hub/gear/gear_slots.h"

namespace tavo {

/// The arrows behind a value that differs from the worn item's. Each leaves its colour open for the difference.
struct ComparisonMarks {
    /// `rise` lifts the arrows, in markup units.
    explicit ComparisonMarks(int rise = 11);

    std::string BetterVal;
    std::string WroseVal;
    std::string BetterValDown;  ///< Lower, and the better for it.
    std::string WroseValDown;   ///< Higher, and the worse for it.
};

/// An item's values as rich text, each with its mark. Those that its kind of item has not are empty.
struct ComparedValues {
    std::string Armor;
    std::string MagicResistance;
    std::string Damage;
    std::string AttackSpeed;
    std::string Strength;
    std::string Intellect;
    std::string Dexterity;
    std::string Vitality;
};

/// Unless `worn` is of the same kind, armour or weapon, everything that the item gives counts as a gain.
ComparedValues CompareItem(const GearItem& item, const GearItem& worn, const ComparisonMarks& marks);

}  // namespace tavo
