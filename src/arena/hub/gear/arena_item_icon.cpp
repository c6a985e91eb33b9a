/*
 * Shows an item's picture and rarity frame, or the placeholder when there is no item or no picture
 * for it.
 */
#include "arena/hub/gear/arena_item_icon.h"

namespace tavo {
namespace {

// Searches all catalogues without stopping, so the last one with a picture for the id wins.
// Entries without an image are passed over.
SpritePtr FindItemPicture(const std::vector<EquipmentCatalogue>& catalogues, int archetypeId) {
    SpritePtr picture;
    for (const EquipmentCatalogue& catalogue : catalogues) {
        const EquipmentItemPrefab* entry = catalogue ? catalogue->GetItem(archetypeId) : nullptr;
        if (entry && entry->ItemImage) picture = entry->ItemImage;
    }
    return picture;
}

}  // namespace

void ArenaItemIcon::SetItem(const GearItem& item) const {
    using enum KeshServer::ItemRarity;
    const SpritePtr picture = item ? FindItemPicture(ItemsAssets, item->ArchetypeId) : nullptr;
    // Without a picture the rarity counts as None, so no frame surrounds the placeholder.
    const KeshServer::ItemRarity rarity = picture ? item->Rarity : None;
    PlaceHolder->Object().SetActive(!picture);
    ItemImage->Object().SetActive(picture != nullptr);
    ItemImage->SetSprite(picture);
    MagicRarity->Object().SetActive(rarity == Rare);
    RareRarity->Object().SetActive(rarity == Mythic);
    MythicRarity->Object().SetActive(rarity == Legendary);
}

}  // namespace tavo
