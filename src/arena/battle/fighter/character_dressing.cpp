/*
 * Turns a character record into the item ids that a CharacterDresser wears. DressCharacter starts
 * from the dresser's empty list, fills in the look and then the armor, and hands the list over
 * together with the weapons. Gaps in the look are filled at random, and a look drawn entirely that
 * way is passed to the AppearanceKeeper, if there is one. The two development helpers bypass this
 * path.
 */
#include <algorithm>

#include "arena/battle/dresser/appearance_keeper.h"
#include "arena/battle/dresser/char_helper.h"
#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

int PrefabIdOf(const std::shared_ptr<const KeshServer::ArenaEquipmentItem>& item) {
    return item ? item->PrefabId : kNoItem;
}

// False for a missing catalogue, for no item and for an id the catalogue doesn't know.
bool Offers(EquipmentPrefabHolder* catalogue, int id) {
    return catalogue && id != kNoItem && catalogue->GetItem(id);
}

void ChooseAppearance(const CharacterDresser& dresser, const KeshServer::CharacterAppearance& look,
                      std::vector<int>& ids) {
    for (const auto& [type, id] : {std::pair{ItemType::Skin, look.SelectedSkinId},
                                   {ItemType::Hair, look.SelectedHairId},
                                   {ItemType::Beard, look.SelectedFacialHairId},
                                   {ItemType::Scar, look.SelectedFaceDecalOne},
                                   {ItemType::FaceFeature, look.SelectedFaceDecalTwo}}) {
        EquipmentPrefabHolder* catalogue = dresser.Catalogue(type);
        if (!catalogue) continue;
        // For a beard, any id except kNoItem counts as chosen, even one the catalogue lacks. For
        // the other types such an id is replaced by a random item.
        const bool isChosen = type == ItemType::Beard ? id != kNoItem : Offers(catalogue, id);
        ids.at(SlotIndex(type)) = isChosen ? id : ItemIdOf(catalogue->GetRandomItem());
    }
}

void ChooseArmor(const CharacterDresser& dresser, const KeshServer::CharacterEquipedGear& gear, std::vector<int>& ids) {
    for (const auto& [type, item] : {std::pair{ItemType::Head, gear.Helmet},
                                     {ItemType::Shoulder, gear.Shoulders},
                                     {ItemType::Torso, gear.Chest},
                                     {ItemType::Glove, gear.Gloves},
                                     {ItemType::Shoe, gear.Boots},
                                     {ItemType::Cloak, gear.Back},
                                     {ItemType::Pants, gear.Pants}}) {
        ids.at(SlotIndex(type)) = PrefabIdOf(item);
    }
    // Every other armor slot may stay empty, but missing pants are replaced by the first pair in
    // the catalogue.
    if (EquipmentPrefabHolder* pants = dresser.Catalogue(ItemType::Pants); pants && !gear.Pants)
        ids.at(SlotIndex(ItemType::Pants)) = ItemIdOf(pants->GetItemByIndex(0));
}

CharacterDresser::WeaponIds ChooseWeapons(const KeshServer::CharacterEquipedGear& gear) {
    // A bow is worn in the second slot, so anything in the off hand is not shown with it. Wields
    // is true only when there is a main-hand item, which makes reading its id possible.
    if (Armament(gear).Wields(KeshServer::WeaponType::Bow)) return {kNoItem, gear.MainHand->PrefabId};
    return {PrefabIdOf(gear.MainHand), PrefabIdOf(gear.OffHand)};
}

// A single chosen id, even just the hair color, makes this false.
bool WasNeverChosen(const KeshServer::CharacterAppearance& look) {
    const std::array ids{look.SelectedSkinId,      look.SelectedHairId,       look.SelectedFacialHairId,
                         look.SelectedHairColorId, look.SelectedFaceDecalOne, look.SelectedFaceDecalTwo};
    return std::ranges::all_of(ids, [](int id) { return id == kNoItem; });
}

void SaveDrawnLook(const CharacterDresser& dresser) {
    auto* keeper = FindComponent<AppearanceKeeper>();
    if (!keeper) return;
    // Reads what the dresser wears now, so it must run after UpdateCharEquipment.
    const auto worn = [&dresser](ItemType type) { return dresser.EquipedArmorIds[SlotIndex(type)]; };
    keeper->SaveAppearance(worn(ItemType::Skin), worn(ItemType::Beard), worn(ItemType::Hair), dresser.HairColorIndex,
                           worn(ItemType::Scar), worn(ItemType::FaceFeature));
}

}  // namespace

void CharacterBehaviour::DressCharacter(const KeshServer::ArenaCharacter& character) const {
    if (!CharDresser) return;
    const KeshServer::CharacterAppearance& look = KeshServer::OrEmpty(character.Appearance);
    const KeshServer::CharacterEquipedGear& gear = KeshServer::OrEmpty(character.EquipedGear);
    std::vector<int> ids = CharDresser->EmptyArmorIds();
    ChooseAppearance(*CharDresser, look, ids);
    ChooseArmor(*CharDresser, gear, ids);
    // Set before the equipment is updated. Without a chosen color the dresser keeps the one it
    // has, and that one is saved with a drawn look.
    if (look.SelectedHairColorId != kNoItem) CharDresser->HairColorIndex = look.SelectedHairColorId;
    CharDresser->UpdateCharEquipment(std::move(ids), ChooseWeapons(gear));
    // A look chosen only in part is not saved, so its random parts are drawn again at the next
    // dressing.
    if (WasNeverChosen(look)) SaveDrawnLook(*CharDresser);
}

void CharacterBehaviour::CreateFakeChar() const {
    const int archetype = Random::Shared().Range(0, CharHelper::kArchetypeCount);
    std::vector<int> armorIds;
    CharacterDresser::WeaponIds weaponIds{};
    CharHelper::CreateArchetype(CharDresser->ItemsAssets, armorIds, weaponIds, archetype);
    CharDresser->UpdateCharEquipment(std::move(armorIds), weaponIds);
    // The archetype number also serves as the index of the animation set, so the two numberings
    // have to agree.
    SetAnimationController(archetype);
}

void CharacterBehaviour::LoadEquipment(const KeshServer::ArenaCharacter& character) {
    const KeshServer::CharacterAppearance& look = KeshServer::OrEmpty(character.Appearance);
    EquipedItemIds = CharDresser->EmptyArmorIds();
    for (const auto& [type, id] :
         {std::pair{ItemType::Skin, look.SelectedSkinId}, {ItemType::Hair, look.SelectedHairId}})
        EquipedItemIds.at(SlotIndex(type)) = Offers(CharDresser->Catalogue(type), id) ? id : 0;
}

}  // namespace tavo
