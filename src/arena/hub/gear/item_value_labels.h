#pragma once

#include "arena/hub/gear/item_comparison.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// The labels of an item's values, on whatever card shows them. A label's parent is its section, which is shown and
/// hidden as a whole. A card may go without some.
struct ItemValueLabels {
    /// Finds them at "Armor/ArmorVal", "Damage/DamageVal" and so on.
    void FindUnder(const SceneObject& card);

    /// Shows the sections of armour or those of a weapon; the attributes always show.
    void ShowSections(bool armor) const;
    /// The sections and values of `item`, marked against `worn`.
    void ShowCompared(const GearItem& item, const GearItem& worn, const ComparisonMarks& marks) const;
    /// The bare values of `item`; without one they are cleared.
    void ShowPlain(const GearItem& item) const;

    Ref<ui::Text> ArmorVal;
    Ref<ui::Text> ArmorType;
    Ref<ui::Text> MagicResVal;
    Ref<ui::Text> DamageVal;
    Ref<ui::Text> RangeVal;
    Ref<ui::Text> AttackSpeedVal;
    Ref<ui::Text> WeaponTypeVal;
    Ref<ui::Text> StrVal;
    Ref<ui::Text> IntVal;
    Ref<ui::Text> DexVal;
    Ref<ui::Text> VitVal;
};

}  // namespace tavo
