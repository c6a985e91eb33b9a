/*
 * Fills the rows of the gear list and passes their buttons on to the arena screen. SetItems stores
 * what the rows are compared with and hands the items to the base list; UpdateViewsHolder then
 * binds one row to one item. Rows are reused for different items, so each binding must replace
 * everything the last one left.
 */
#include "arena/hub/gear/arena_equipment_list_adapter.h"

#include <utility>

#include "arena/hub/common/widget_lookup.h"
#include "arena/hub/lobby/arena_ui.h"
#include "protocol/connection/network_manager.h"
#include "protocol/messages/arena_requests.h"

namespace tavo {

// FindWidget gives null for a missing widget, and UpdateViewsHolder uses these without a test, so
// the row's template must contain them all.
void ArenaEquipmentViewsHolder::CollectViews() {
    FindUnder(Object());
    ItemName = FindWidget<ui::Text>(Object(), "ItemName");
    ItemIcon = FindWidget<ArenaItemIcon>(Object(), "ArenaItemIcon");
    Equiped = FindWidget<ui::Text>(Object(), "Equiped");
    EquipButton = FindWidget<ui::Button>(Object(), "Equip");
    DeleteButton = FindWidget<LongPressButton>(Object(), "Delete");
}

void ArenaEquipmentListAdapter::SetItems(GearItems items, GearItem comparissonItem, bool armor, bool mainHand,
                                         int index, GearItem otherHand) {
    // The list returns to the top only for another slot. A refresh of the same slot, as after a
    // deletion, keeps the player's place.
    const bool otherSlot = std::exchange(GearSelectionIndex, index) != index;
    MainHand = mainHand;
    ComparissonItem = std::move(comparissonItem);
    OtherHand = std::move(otherHand);
    Armor = armor;
    // Follows the assignments above because updating a row reads the comparison items.
    ListAdapter::SetItems(std::move(items));
    if (otherSlot) ScrollTo(0);
}

void ArenaEquipmentListAdapter::UpdateViewsHolder(ArenaEquipmentViewsHolder& row) {
    const GearItem& item = Data[row.ItemIndex];
    row.ItemName->SetText(ui::Literal(item->Name));
    row.ItemIcon->SetItem(item);
    row.ShowCompared(item, ComparissonItem, *this);

    const bool inThisSlot = IsSameItem(item, ComparissonItem);
    const bool worn = inThisSlot || IsSameItem(item, OtherHand);
    row.Equiped->Object().SetActive(worn);
    row.EquipButton->Object().SetActive(!worn);
    // Without clearing, a reused row would also equip the items it showed before. The same goes
    // for the delete handler below.
    row.EquipButton->OnClick.Clear();
    row.EquipButton->OnClick.Add(this, &ArenaEquipmentListAdapter::Equip, item);

    row.DeleteButton->Object().SetActive(ComparissonItem && !inThisSlot);
    row.DeleteButton->OnHoldDone.Clear();
    row.DeleteButton->OnHoldDone.Add(this, &ArenaEquipmentListAdapter::Delete, item);
}

void ArenaEquipmentListAdapter::Equip(const GearItem& item) const {
    if (!ArenaUIMan) return;
    // The item's own type is tested too, since a list opened for a hand may hold armour pieces
    // such as shields.
    if (Armor || KeshServer::As<KeshServer::ArenaArmorItem>(item)) {
        ArenaUIMan->OnArmorEquip(item->ItemInstanceId);
    } else {
        ArenaUIMan->OnWeaponEquip(item->ItemInstanceId, MainHand);
    }
}

void ArenaEquipmentListAdapter::Delete(const GearItem& item) {
    // On success the slot that is selected when the reply arrives is opened again, which need not
    // be the one selected at the time of the request. An error leaves the list as it is.
    const auto onReply = [](ArenaEquipmentListAdapter& list, const KeshServer::MessagePtr& reply) {
        if (!reply->IsError() && list.ArenaUIMan) list.ArenaUIMan->OnChangeGear(list.GearSelectionIndex);
    };
    NetworkManager::Instance()->Send(KeshServer::DeleteArenaItemRequest(item->ItemInstanceId), WeakBind(this, onReply));
}

}  // namespace tavo
