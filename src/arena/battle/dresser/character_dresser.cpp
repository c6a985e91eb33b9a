/*
 * Turns item ids into a look by undressing the model, changing the ids and dressing it again.
 * Undress finds what to remove through the current ids, so it has to run before they change.
 * UpdateChar then blends the item textures into a new atlas, hangs the extra models on their bones
 * and fills the hands. The atlas comes first because that step also writes the forced ids into
 * EquipedArmorIds, which the next step reads.
 */
#include "arena/battle/dresser/character_dresser.h"

#include <utility>

#include "arena/battle/dresser/character_equipment_utils.h"
#include "base/scene_helpers.h"
#include "engine/core/numbers.h"
#include "engine/render/components/mesh_renderer.h"

namespace tavo {
namespace {

constexpr std::string_view kAtlasProperty = "_MainTex";
constexpr std::array<std::string_view, 2> kHandBones{"WeaponAddR", "WeaponAddL"};
constexpr float kBreastRetreat = 0.1f;

}  // namespace

void CharacterDresser::InitChar() {
    // The body runs once, whether activation or Undress gets here first; a second run would append
    // the breast positions again.
    if (std::exchange(inited_, true)) return;
    // A missing bone still gets an entry, so that the indexes match those of BreastTransforms.
    for (const Ref<SceneObject>& bone : BreastTransforms)
        BreastInitPos.push_back(bone ? bone->LocalPosition() : Vector3(0));
    if (EquipedArmorIds.empty()) EquipedArmorIds = EmptyArmorIds();
    if (!TargetCharacter) TargetCharacter = &Object();

    Cloak = TargetCharacter->Find("Cloak");
    MainBody = TargetCharacter->Find("SkinnedMesh");
    LongRobe = TargetCharacter->Find("LongRobe");
    ShortRobe = TargetCharacter->Find("ShortRobe");
    BodyMaterial = MainBody->Get<MeshRenderer>()->OwnMaterials().front();
    CloakMaterial = Cloak->Get<MeshRenderer>()->OwnMaterials().front();
    ShortRobe->Get<MeshRenderer>()->SetSharedMaterials({BodyMaterial});
    LongRobe->Get<MeshRenderer>()->SetSharedMaterials({BodyMaterial});
    if (const TexturePtr atlas = BodyMaterial->GetTexture(kAtlasProperty)) {
        // Whole-number division: with a BaseWidth of 1024 an atlas 2048 wide gives 2, and one 1536
        // wide gives 1.
        const int wholeScale = atlas->Width() / BaseWidth;
        ImageScaleFactor = static_cast<float>(wholeScale);
    }
}

void CharacterDresser::UpdateCharEquipment(std::vector<int> equipedArmorIds, WeaponIds equipedWeaponsIds) {
    Undress();
    // Undress has run InitChar, so EquipedArmorIds already has its length; a shorter list is
    // padded with kNoItem and a longer one is cut.
    equipedArmorIds.resize(EquipedArmorIds.size(), kNoItem);
    EquipedArmorIds = std::move(equipedArmorIds);
    EquipedWeaponIds = equipedWeaponsIds;
    UpdateChar();
}

void CharacterDresser::ChangeItem(ItemType type, bool next) {
    EquipmentPrefabHolder* catalogue = Catalogue(type);
    if (!catalogue) return;
    Undress();
    // The reference is taken after Undress, because InitChar may only then fill EquipedArmorIds.
    int& id = type == ItemType::Weapon ? EquipedWeaponIds[0] : EquipedArmorIds[SlotIndex(type)];
    id = ItemIdOf(catalogue->ChangeItem(next));
    UpdateChar();
}

int CharacterDresser::ChangeHairColor(bool next) {
    // Adding count keeps the result from going negative: with 5 colours, a step back from 0 gives
    // (-1 + 5) % 5 = 4. The 64-bit sum cannot overflow, and without colours the index stays as it
    // is.
    if (const int64_t count = std::ssize(HairColors); count > 0)
        HairColorIndex = static_cast<int>(((int64_t{HairColorIndex} + (next ? 1 : -1)) % count + count) % count);
    Undress();
    UpdateChar();
    return HairColorIndex;
}

std::optional<EquipmentPrefabHolder::IndexedItem> CharacterDresser::GetEquipedItemFromSO(ItemType type) {
    if (EquipedArmorIds.empty()) EquipedArmorIds = EmptyArmorIds();
    const size_t slot = SlotIndex(type);
    // EquipedArmorIds has no entry for Weapon, so the size check comes before the id is read.
    if (slot >= EquipedArmorIds.size() || !Catalogue(type) || EquipedArmorIds[slot] == kNoItem) return std::nullopt;
    return Catalogue(type)->GetItemAndIndex(EquipedArmorIds[slot]);
}

EquipmentPrefabHolder* CharacterDresser::Catalogue(ItemType type) const {
    return SlotIndex(type) < ItemsAssets.size() ? ItemsAssets[SlotIndex(type)].get() : nullptr;
}

std::vector<int> CharacterDresser::EmptyArmorIds() const {
    // The maximum keeps the unsigned size from wrapping around: no catalogues give an empty list,
    // and 10 give 9 entries.
    return std::vector(std::max<size_t>(ItemsAssets.size(), 1) - 1, kNoItem);
}

void CharacterDresser::UpdateChar() {
    GenerateBaseTexture();
    AddExtraPrefabs();
    AddWeapons();
}

void CharacterDresser::RemoveAllAdditionalPrefabs() {
    // Puts back breasts and garments without asking which items changed them.
    RevertSpecialOperations();
    for (size_t slot = 0; slot < EquipedArmorIds.size(); ++slot) {
        const ArmorItemPrefab* item = EquipedArmorIds[slot] == kNoItem ? nullptr : WornArmor(slot);
        if (!item) continue;
        // For an entry without a model this name is an operation and not a bone; ClearBone does
        // nothing when it finds no bone.
        for (const PrefabStringKVP& extra : item->Prefabs) ClearBone(extra.transformName);
    }
}

void CharacterDresser::RemoveAllWeapons() const {
    for (const int id : EquipedWeaponIds) {
        const WeaponItemPrefab* weapon = FindWeapon(id);
        if (!weapon) continue;
        for (const PrefabStringKVP& place : weapon->WeaponPrefabs) ClearBone(place.transformName);
    }
}

void CharacterDresser::GenerateBaseTexture() {
    const int side = ToInt32(ImageScaleFactor * static_cast<float>(BaseWidth));
    Picture atlas(side, side);
    for (size_t slot = 0; slot < EquipedArmorIds.size(); ++slot) {
        // The forced id replaces the stored one, so AddExtraPrefabs and the next Undress work with
        // the item that is really worn.
        if (slot < ForcedEquipedArmors.size() && ForcedEquipedArmors[slot] != kNoItem)
            EquipedArmorIds[slot] = ForcedEquipedArmors[slot];
        const ArmorItemPrefab* item = EquipedArmorIds[slot] == kNoItem ? nullptr : WornArmor(slot);
        const PixelRect block = CharacterEquipmentUtils::GetTextureRect(static_cast<ItemType>(slot));
        if (item && item->ItemTexture && block != CharacterEquipmentUtils::kNoTextureRect)
            MergeTextures(atlas, item->ItemTexture->Pixels(), block);
    }
    // Each dressing makes a new texture, and the body's material, which the robes share, is
    // pointed at it.
    MainTexture = std::make_shared<Texture>(std::move(atlas));
    BodyMaterial->SetTexture(kAtlasProperty, MainTexture);
}

void CharacterDresser::AddExtraPrefabs() {
    for (size_t slot = 0; slot < EquipedArmorIds.size(); ++slot) {
        const ArmorItemPrefab* item = WornArmor(slot);
        if (!item) continue;
        for (const PrefabStringKVP& extra : item->Prefabs) {
            // An entry without a model carries an operation in transformName. Operations run in
            // slot order, so "RemoveHair" clears only what earlier slots have hung on that bone.
            if (!extra.Prefab) {
                SpecialPrefabOperations(extra.transformName);
                continue;
            }
            SceneObject& copy = extra.Prefab.Instantiate(Bone(extra.transformName));
            // Puts the model at the bone's origin without rotation but keeps the scale that it
            // came with.
            copy.SetLocal(Vector3(0), kNoRotation, copy.LocalScale());
            if (slot == SlotIndex(ItemType::Beard)) BeardMat = DyeHair(copy);
            if (slot == SlotIndex(ItemType::Hair)) HairMat = DyeHair(copy);
        }
    }
}

void CharacterDresser::AddWeapons() const {
    for (size_t hand = 0; hand < kHandBones.size(); ++hand) {
        const WeaponItemPrefab* weapon = FindWeapon(EquipedWeaponIds[hand]);
        if (!weapon || weapon->WeaponPrefabs.empty() || !weapon->WeaponPrefabs.front().Prefab) continue;
        // The hand picks the bone, and the weapon's first entry gives the model.
        weapon->WeaponPrefabs.front().Prefab.Instantiate(Bone(kHandBones[hand])).SetLocalPosition(Vector3(0));
    }
}

void CharacterDresser::SpecialPrefabOperations(std::string_view operation) const {
    if (operation == "RemoveBreasts" && HasBreasts()) {
        // Moves each bone from where it is now, so two items with this operation would shift it by
        // 0.2 in all; RevertSpecialOperations returns to the positions that InitChar stored.
        for (const Ref<SceneObject>& bone : BreastTransforms)
            bone->SetLocalPosition(bone->LocalPosition() + kUp * kBreastRetreat);
    }
    if (operation == "RemoveHair") ClearBone("HeadAddHair");
    if (operation == "RemoveBeard") ClearBone("HeadAddFacialHair");
    if (operation == "AddLongRobe") LongRobe->SetActive(true);
    if (operation == "AddShortRobe") ShortRobe->SetActive(true);
    if (operation == "AddCloak") Cloak->SetActive(true);
}

void CharacterDresser::RevertSpecialOperations() const {
    for (size_t i = 0; HasBreasts() && i < BreastInitPos.size(); ++i)
        BreastTransforms[i]->SetLocalPosition(BreastInitPos[i]);
    for (const Ref<SceneObject>& garment : {Cloak, ShortRobe, LongRobe}) garment->SetActive(false);
}

Picture& CharacterDresser::MergeTextures(Picture& cols1, const Picture& cols2, PixelRect block) {
    // Only the corner of the block is passed on; its width and height have no effect here.
    cols1.BlendBlock(block.X, block.Y, cols2);
    return cols1;
}

void CharacterDresser::Undress() {
    // Must come first, since the removal needs the TargetCharacter and the garments that InitChar
    // finds.
    InitChar();
    RemoveAllAdditionalPrefabs();
    RemoveAllWeapons();
}

const ArmorItemPrefab* CharacterDresser::WornArmor(size_t slot) const {
    // The cast gives null both for an empty entry and for a catalogue of another kind. The slot
    // itself is not checked and must lie within ItemsAssets.
    auto* catalogue = dynamic_cast<ArmorPrefabHolder*>(ItemsAssets[slot].get());
    return catalogue ? static_cast<const ArmorItemPrefab*>(catalogue->GetItem(EquipedArmorIds[slot])) : nullptr;
}

const WeaponItemPrefab* CharacterDresser::FindWeapon(int id) const {
    auto* catalogue = dynamic_cast<WeaponPrefabHolder*>(Catalogue(ItemType::Weapon));
    return catalogue && id != kNoItem ? static_cast<const WeaponItemPrefab*>(catalogue->GetItem(id)) : nullptr;
}

SceneObject* CharacterDresser::Bone(std::string_view name) const {
    return KeshServer::Utilities::GetChildByName(*TargetCharacter, name);
}

void CharacterDresser::ClearBone(std::string_view name) const {
    const SceneObject* bone = Bone(name);
    // Destroyed children stay until the end of the frame, so the count and the indexes hold during
    // the loop.
    for (int i = 0; bone && i < bone->ChildCount(); ++i) {
        // It lives until the end of the frame, and would be drawn once more together with its successor.
        bone->Child(i).SetActive(false);
        bone->Child(i).Destroy();
    }
}

MaterialPtr CharacterDresser::DyeHair(const SceneObject& model) const {
    auto* renderer = model.GetInChildren<MeshRenderer>();
    // Without a renderer or any colours the model keeps its look, and the caller stores a null
    // material.
    if (!renderer || HairColors.empty()) return nullptr;
    const bool isKnown = HairColorIndex >= 0 && HairColorIndex < std::ssize(HairColors);
    MaterialPtr material = renderer->OwnMaterials().front();
    material->SetColor("_Color", HairColors[isKnown ? HairColorIndex : 0]);
    return material;
}

bool CharacterDresser::HasBreasts() const {
    // Both bones must be there, since the callers use them without a further check.
    return BreastTransforms.size() == 2 && BreastTransforms[0] && BreastTransforms[1];
}

}  // namespace tavo
