#pragma once

#include <array>
#include <memory>
#include <string>

#include "arena/hub/gear/arena_item_icon.h"
#include "arena/hub/gear/item_value_labels.h"
#include "arena/hub/lobby/arena_layout_mapper.h"
#include "engine/time/tween.h"
#include "protocol/messages/arena_data_update.h"

namespace tavo {

class ArenaManager;
class CharacterBehaviour;
class CharacterDresser;

/// The lobby screen: its tabs and camera, the hero's attributes, appearance and gear, and the way into a battle.
class ArenaUI final : public Component {
public:
    enum Tab { kBattleTab, kCharacterTab, kSkillsTab, kGearTab };

    // arena_ui.cpp
    /// Whenever the manager has made a new model.
    void Init(ArenaManager& arenaManager);
    void OnSelectTab(int index);
    void CameraToMainPos() { MoveCameraToPos(0); }
    void CameraToCloseUpPos() { MoveCameraToPos(1); }
    void OnFight();
    void GoToArenaFight(const KeshServer::ArenaDataUpdate& arenaData);

    // arena_ui_attributes.cpp; `attr` is a CharacterAttributesEnum.
    void IncreaseAttribute(int attr) { SpendPoints(attr, 1); }
    void DecreaseAttribute(int attr) { SpendPoints(attr, -1); }
    void ConfirmAttributeChange();
    void ResetAttributePoints();

    // arena_ui_appearance.cpp
    void OnEditAppearance();
    void OnGender(bool male) const;
    void OnSkin(bool next) const { StepAppearance(ItemType::Skin, next); }
    /// Heroes have one face each.
    void OnFace(bool /*next*/) const {}
    void OnColor(bool next) const;
    void OnHair(bool next) const { StepAppearance(ItemType::Hair, next); }
    void OnFacialHair(bool next) const { StepAppearance(ItemType::Beard, next); }
    void OnDecal1(bool next) const { StepAppearance(ItemType::Scar, next); }
    void OnDecal2(bool next) const { StepAppearance(ItemType::FaceFeature, next); }
    void OnSaveCharacterAppearance();

    // arena_ui_gear.cpp
    void InitCharEquipedGear();
    /// Opens the panel of the slot with that code.
    void OnChangeGear(int index);
    void ConfirmCurrentGear();
    void OnArmorEquip(const std::string& itemId);
    void OnWeaponEquip(const std::string& itemId, bool mainHand);

    void OnCreate() override;
    void OnFrame() override;

    // Set by the scene.
    Ref<ArenaManager> ArenaMan;
    SpritePtr ActiveTabSprite;
    SpritePtr InactiveTabSprite;
    SpritePtr ActiveTabSpriteRed;  ///< Of the Battle tab.
    SpritePtr InactiveTabSpriteRed;
    std::array<SpritePtr, kGearSlots.size()> ItemPlaceHolders;
    Ref<SceneObject> ArenaCamera;
    std::array<Ref<SceneObject>, 2> CameraPositions;  ///< The main view and the close-up.

    Ref<ArenaLayoutMapper> LayoutMapper;
    Ref<CharacterDresser> CharDresser;
    Ref<CharacterBehaviour> CharBehaviour;
    std::shared_ptr<KeshServer::ArenaCharacter> ArenaChar;
    KeshServer::CharacterAttributes TempAttributes;  ///< With the points that are spent but not confirmed.
    int SelectedTab = -1;

    Ref<ui::Text> CharAttrStrVal, CharAttrIntVal, CharAttrDexVal, CharAttrVitVal;
    Ref<ui::Text> CharAttrAvailPointsText;
    Ref<ui::Button> CharAttrStrInc, CharAttrIntInc, CharAttrDexInc, CharAttrVitInc;
    Ref<ui::Button> CharAttrStrDec, CharAttrIntDec, CharAttrDexDec, CharAttrVitDec;
    Ref<ui::Button> CharAttrConfirm;

    // The item in the opened slot, and the nine slots.
    Ref<ui::Text> CEItemName;
    Ref<ArenaItemIcon> CEItemIcon;
    ItemValueLabels CEValues;
    Ref<ArenaItemIcon> CEHead, CEBack, CEShoulders, CEChest, CEGloves, CEPants, CEShoes, CEMainHand, CEOffHand;

private:
    /// ArenaChar, brought up to date.
    KeshServer::ArenaCharacter& Hero();

    void MoveCameraToPos(int index);
    void InitBattleTabContent() const;
    void ShowTotals() const;

    void InitCharacterDetails();
    void SpendPoints(int attr, int points);
    void ShowAttributes() const;
    void CheckAttributesButtons();

    void InitCharacterAppearance();
    void ShowGender(bool male) const;
    void StepAppearance(ItemType type, bool next) const;
    void ShowAppearance() const;
    /// The steps of the editor left without a save; the gender is in the record already.
    void DropUnsavedLook();

    void ShowEquippedItem(const GearSlot* slot, const GearItem& item);
    StepRoutine SetArmorItems(GearItems items, GearItem comparissonItem, bool armor, bool mainHand, int index,
                              GearItem otherHand);
    GearItem FindOwnedItem(const std::string& itemId) const;
    void SaveGear(int slotCode);

    Tween cameraMove_;
    std::string savedColorLabel_;  ///< What the hair colour's label read when the editor was opened.
};

}  // namespace tavo
