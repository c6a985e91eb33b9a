#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/battle/dresser/equipment_prefab_holder.h"
#include "engine/render/material.h"

namespace tavo {

/// Builds a hero's look from catalogue ids: paints the body's atlas, hangs models on bones and fills the hands.
/// The model needs the children "SkinnedMesh", "Cloak", "ShortRobe" and "LongRobe", each with a renderer.
class CharacterDresser final : public Component {
public:
    using WeaponIds = std::array<int, 2>;  ///< The right hand's, then the left's.

    void InitChar();
    /// Dresses anew, from an id or kNoItem for each body slot and each hand.
    void UpdateCharEquipment(std::vector<int> equipedArmorIds, WeaponIds equipedWeaponsIds);
    /// Steps a slot through its catalogue; for Weapon, the right hand.
    void ChangeItem(ItemType type, bool next = true);
    /// Returns the new index.
    int ChangeHairColor(bool next);
    /// Empty for Weapon, for a slot without a catalogue and for one that holds nothing.
    std::optional<EquipmentPrefabHolder::IndexedItem> GetEquipedItemFromSO(ItemType type);

    /// None where the slot has none.
    EquipmentPrefabHolder* Catalogue(ItemType type) const;
    /// kNoItem for each body slot.
    std::vector<int> EmptyArmorIds() const;

    // The steps of dressing.
    void UpdateChar();
    void RemoveAllAdditionalPrefabs();
    void RemoveAllWeapons() const;
    void GenerateBaseTexture();
    void AddExtraPrefabs();
    void AddWeapons() const;
    void SpecialPrefabOperations(std::string_view operation) const;
    void RevertSpecialOperations() const;
    /// Lays `cols2` over the `block` of `cols1` by its alpha, in place.
    static Picture& MergeTextures(Picture& cols1, const Picture& cols2, PixelRect block = {});

    void OnFirstActive() override { InitChar(); }

    // Set by the template.
    std::vector<EquipmentCatalogue> ItemsAssets;  ///< By ItemType; any may be none.
    std::vector<int> ForcedEquipedArmors;         ///< By ItemType: ids that win over the given ones.
    Ref<SceneObject> TargetCharacter;             ///< Its own object when none.
    std::vector<Ref<SceneObject>> BreastTransforms;
    std::vector<Color> HairColors;
    int BaseWidth = 1024;

    std::vector<int> EquipedArmorIds;  ///< By ItemType, without Weapon.
    WeaponIds EquipedWeaponIds{kNoItem, kNoItem};
    int HairColorIndex = 0;  ///< One out of range shows the first colour.

    std::vector<Vector3> BreastInitPos;
    Ref<SceneObject> MainBody;
    Ref<SceneObject> Cloak;
    Ref<SceneObject> ShortRobe;
    Ref<SceneObject> LongRobe;
    MaterialPtr BodyMaterial;  ///< Shows the atlas, on the robes too.
    MaterialPtr CloakMaterial;
    MaterialPtr BeardMat;
    MaterialPtr HairMat;
    TexturePtr MainTexture;  ///< The atlas.
    float ImageScaleFactor = 1;

private:
    void Undress();
    const ArmorItemPrefab* WornArmor(size_t slot) const;
    const WeaponItemPrefab* FindWeapon(int id) const;
    SceneObject* Bone(std::string_view name) const;
    void ClearBone(std::string_view name) const;
    MaterialPtr DyeHair(const SceneObject& model) const;
    bool HasBreasts() const;

    bool inited_ = false;
};

}  // namespace tavo
