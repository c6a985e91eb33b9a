/*
 * Presents the item just forged and lets the player wear it. Showing and equipping both take the
 * item from the front of the inventory's gear, so the forged item has to stand there by the time
 * the reply is handled.
 */
#include "arena/hub/forge/equipment_forge_ui_manager.h"
#include "arena/hub/gear/item_value_labels.h"
#include "arena/hub/lobby/arena_ui.h"
#include "engine/scene/scenes.h"

namespace tavo {

GearItem EquipmentForgeUIManager::NewestItem() {
    return KeshServer::ValueAt(OrEmpty(ArenaState().Inventory).Gear, 0);
}

GearItem EquipmentForgeUIManager::GetComparisonItem(const GearItem& item) {
    const KeshServer::CharacterEquipedGear& worn = OrEmpty(OrEmpty(ArenaState().ArenaChar).EquipedGear);
    const auto armor = KeshServer::As<KeshServer::ArenaArmorItem>(item);
    // Anything but armour is compared with the main hand, which is also where OnEquipResult puts
    // it.
    if (!armor) return worn.MainHand;
    const GearSlot* slot = FindGearSlot(armor->ArmorEquipType);
    // The cast drops a worn item that is not armour, so an armour piece is never compared with a
    // weapon.
    return slot ? KeshServer::As<KeshServer::ArenaArmorItem>(slot->ItemIn(worn)) : nullptr;
}

void EquipmentForgeUIManager::ShowForgeResult() const {
    const GearItem result = NewestItem();
    if (!result) return;
    ResultPanelHolder->SetActive(true);
    ResultItemIcon->SetItem(result);
    ItemName->SetText(ui::Literal(result->Name));

    ItemValueLabels labels;
    labels.FindUnder(*ValueTextsHolder);
    labels.MagicResVal = ValueTextsHolder->Find<ui::Text>("MagicRes/MagicResVal");
    labels.ShowCompared(result, GetComparisonItem(result), Marks);
    // Raised last, so that listeners find the panel open and filled.
    ResultShown(*result);
}

void EquipmentForgeUIManager::OnEquipResult() const {
    const GearItem result = NewestItem();
    if (auto* screen = FindComponent<ArenaUI>(); screen && result) {
        if (KeshServer::As<KeshServer::ArenaArmorItem>(result)) {
            screen->OnArmorEquip(result->ItemInstanceId);
        } else {
            // The flag selects the main hand.
            screen->OnWeaponEquip(result->ItemInstanceId, true);
        }
    }
    OnCloseResult();
}

void EquipmentForgeUIManager::OnCloseResult() const {
    ResultPanelHolder->SetActive(false);
}

}  // namespace tavo
