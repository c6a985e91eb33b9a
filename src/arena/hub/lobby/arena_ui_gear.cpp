/*
 * Shows the hero's worn gear and runs the tab where it is changed. OnChangeGear fills that tab for
 * one slot with the worn item and its candidates. Equipping changes the hero's gear first and then
 * goes through SaveGear, which passes OnChangeGear as the callback so that the tab is filled again
 * from the new state. ConfirmCurrentGear redraws the icons and attributes and closes the tab.
 */
#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "arena/hub/lobby/arena_manager.h"
#include "arena/hub/lobby/arena_ui.h"

namespace tavo {
namespace {

/// In the order of kGearSlots.
constexpr std::array kSlotIcons{&ArenaUI::CEHead,  &ArenaUI::CEBack,     &ArenaUI::CEShoulders,
                                &ArenaUI::CEChest, &ArenaUI::CEGloves,   &ArenaUI::CEPants,
                                &ArenaUI::CEShoes, &ArenaUI::CEMainHand, &ArenaUI::CEOffHand};

// At 30 of 30 the count is preceded by the red colour tag; at 29 of 30 the text stays plain.
std::string InventorySizeText(const KeshServer::ArenaInventory& inventory) {
    const bool full = std::ssize(inventory.Gear) == inventory.InventoryLimit;
    return fmt::format("Inventory size: {0}{1}/{2}", full ? "<color=red>" : "", inventory.Gear.size(),
                       inventory.InventoryLimit);
}

}  // namespace

void ArenaUI::InitCharEquipedGear() {
    const KeshServer::CharacterEquipedGear& gear = *Hero().EquipedGear;
    for (size_t i = 0; i < kGearSlots.size(); ++i) {
        Ref<ArenaItemIcon>& icon = this->*kSlotIcons[i];
        // Found on the first call and kept, so later calls just set the items.
        if (!icon) icon = LayoutMapper->CurrentGearHolder->Find("GearButtons")->Find<ArenaItemIcon>(kGearSlots[i].Name);
        icon->SetItem(kGearSlots[i].ItemIn(gear));
    }
    // A two-handed weapon is shown in both hands. This has to follow the loop, which has just set
    // the off-hand icon from its own slot.
    if (gear.MainHand && gear.MainHand->WeaponEquipType == KeshServer::WeaponEquipmentType::TwoHands) {
        CEOffHand->SetItem(gear.MainHand);
    }
}

void ArenaUI::OnChangeGear(int index) {
    LayoutMapper->ChangeGearTabContent->SetActive(true);
    LayoutMapper->InventoryLimits->SetText(InventorySizeText(ArenaMan->Inventory()));

    const GearSlot* slot = FindGearSlot(index);
    const KeshServer::CharacterEquipedGear& gear = *Hero().EquipedGear;
    // An index that matches no slot still opens the tab: there is no current item, the candidate
    // list is empty and the view is the one for armor.
    const GearItem current = slot ? slot->ItemIn(gear) : nullptr;
    ShowEquippedItem(slot, current);

    const GearItems items = slot ? slot->Candidates(ArenaMan->Inventory()) : GearItems();
    const GearItem otherHand = slot ? slot->ItemInOtherHand(gear) : nullptr;
    const bool armor = !slot || !slot->IsHand();
    const bool mainHand = index == kMainHandSlot;
    LayoutMapper->ArenaItemsList->SetItems(items, current, armor, mainHand, index, otherHand);
    StartRoutine(SetArmorItems(items, current, armor, mainHand, index, otherHand));
}

// The arguments are taken by value because the routine resumes a frame later, when the locals of
// OnChangeGear are gone.
StepRoutine ArenaUI::SetArmorItems(GearItems items, GearItem comparissonItem, bool armor, bool mainHand, int index,
                                   GearItem otherHand) {
    co_await NextFrame();
    LayoutMapper->ArenaItemsList->SetItems(items, comparissonItem, armor, mainHand, index, otherHand);
}

void ArenaUI::ShowEquippedItem(const GearSlot* slot, const GearItem& item) {
    // CEItemName also marks whether the card has been searched, so the three lookups belong
    // together.
    if (!CEItemName) {
        const SceneObject& card = *LayoutMapper->ChangeGearTabContent->Find("Holder/CurrentlyEquiped");
        CEItemName = card.Find<ui::Text>("ItemName");
        CEItemIcon = card.Find<ArenaItemIcon>("ArenaItemIcon");
        CEValues.FindUnder(*card.Find("Panel"));
    }
    // The pointer difference is the slot's position, so slot has to point into kGearSlots and
    // ItemPlaceHolders has to keep the same order. The third slot gives 2.
    if (slot) CEItemIcon->SetPlaceHolder(ItemPlaceHolders[slot - kGearSlots.data()]);
    CEItemName->SetText(item ? ui::Literal(item->Name) : " - ");
    CEItemIcon->SetItem(item);
    // A hand slot gets the sections too when it holds an armor item.
    CEValues.ShowSections(!slot || !slot->IsHand() || KeshServer::As<KeshServer::ArenaArmorItem>(item));
    CEValues.ShowPlain(item);
}

void ArenaUI::ConfirmCurrentGear() {
    InitCharEquipedGear();
    InitCharacterDetails();
    LayoutMapper->ChangeGearTabContent->SetActive(false);
}

GearItem ArenaUI::FindOwnedItem(const std::string& itemId) const {
    return KeshServer::FindBy(ArenaMan->Inventory().Gear, &KeshServer::ArenaEquipmentItem::ItemInstanceId, itemId);
}

void ArenaUI::OnArmorEquip(const std::string& itemId) {
    Log::Info("equiping: {}", itemId);
    // An owned item that is not armor is neither equipped nor saved. EquipArmor returns the slot
    // code it used, which tells SaveGear which list to show again.
    if (const auto armor = KeshServer::As<KeshServer::ArenaArmorItem>(FindOwnedItem(itemId))) {
        SaveGear(EquipArmor(*Hero().EquipedGear, armor));
    }
}

void ArenaUI::OnWeaponEquip(const std::string& itemId, bool mainHand) {
    const GearItem item = FindOwnedItem(itemId);
    // The save depends on EquipInHand succeeding, so a refused item leaves the tab as it is.
    if (item && EquipInHand(*Hero().EquipedGear, item, mainHand)) SaveGear(mainHand ? kMainHandSlot : kOffHandSlot);
}

void ArenaUI::SaveGear(int slotCode) {
    ArenaMan->SaveCharacter(WeakBind(this, &ArenaUI::OnChangeGear, slotCode));
}

}  // namespace tavo
