#pragma once

#include <vector>

#include "arena/battle/dresser/equipment_prefab_holder.h"
#include "arena/hub/gear/gear_slots.h"
#include "engine/ui/draw/image.h"

namespace tavo {

/// An item's picture in the frame of its rarity, or a placeholder.
class ArenaItemIcon final : public Component {
public:
    /// `item` may be none.
    void SetItem(const GearItem& item) const;
    void SetPlaceHolder(SpritePtr sprite) const { PlaceHolder->SetSprite(std::move(sprite)); }

    Ref<ui::Image> MagicRarity;   ///< The frame of a rare item.
    Ref<ui::Image> RareRarity;    ///< Of a mythic one.
    Ref<ui::Image> MythicRarity;  ///< Of a legendary one.
    Ref<ui::Image> PlaceHolder;
    Ref<ui::Image> ItemImage;
    std::vector<EquipmentCatalogue> ItemsAssets;  ///< The last that has a picture wins.
};

}  // namespace tavo
