#pragma once

#include "arena/hub/gear/arena_item_icon.h"
#include "arena/hub/gear/item_value_labels.h"
#include "arena/hub/gear/long_press_button.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_adapter.h"

namespace tavo {

class ArenaUI;

/// One item's row.
class ArenaEquipmentViewsHolder final : public ui::ViewsHolder, public ItemValueLabels {
public:
    void CollectViews() override;
    /// A hold must not carry over to the next item.
    void OnRecycled() override { DeleteButton->Cancel(); }

    Ref<ui::Text> ItemName;
    Ref<ArenaItemIcon> ItemIcon;
    Ref<ui::Text> Equiped;
    Ref<ui::Button> EquipButton;
    Ref<LongPressButton> DeleteButton;
};

/// The inventory's items that fit one gear slot, each compared with what the slot holds.
class ArenaEquipmentListAdapter final : public ui::ListAdapter<GearItem, ArenaEquipmentViewsHolder>,
                                        public ComparisonMarks {
public:
    /// `index` is the slot's code.
    void SetItems(GearItems items, GearItem comparissonItem, bool armor, bool mainHand, int index, GearItem otherHand);

    Ref<ArenaUI> ArenaUIMan;
    GearItem ComparissonItem;
    GearItem OtherHand;
    bool Armor = true;
    bool MainHand = false;
    int GearSelectionIndex = kNoGearSlot;

private:
    void UpdateViewsHolder(ArenaEquipmentViewsHolder& row) override;
    void Equip(const GearItem& item) const;
    void Delete(const GearItem& item);
};

}  // namespace tavo
