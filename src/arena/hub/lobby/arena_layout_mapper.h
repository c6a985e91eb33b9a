/*
 * Gathers the lobby screen's widgets in one component, so that the screen's code need not know
 * where they sit in the scene. Some accessors dereference a field, which must be set before they
 * are called. The CT accessors search by name under CharTabTotalValuesHolder instead, so the names
 * of its children matter to the code.
 */
#pragma once

#include "arena/hub/common/widget_lookup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"

namespace tavo {

class ArenaEquipmentListAdapter;

/// The widgets of the lobby screen, on the object of its ArenaUI. The lobby has a landscape layout only.
class ArenaLayoutMapper final : public Component {
public:
    SceneObject& AttributeHolder() const { return *LAttributeHolder; }
    ui::Button& GenderButtonMale() const { return *LGenderButtonMale; }
    ui::Button& GenderButtonFemale() const { return *LGenderButtonFemale; }
    ui::Text& SkinText() const { return *LSkinText; }
    ui::Text& HairText() const { return *LHairText; }
    ui::Text& FacialHairText() const { return *LFacialHairText; }
    ui::Text& HairColorText() const { return *LHairColorText; }
    ui::Button& SaveAndExit() const { return *LSaveAndExit; }

    // Each call searches again, and ArenaUI calls all nine in every frame in which it shows the
    // totals. Keep the holder's tree small, or store the results if that grows costly.
    ui::Text& CTTotalDamage() const { return Total("DamageValue"); }
    ui::Text& CTTotalArmor() const { return Total("ArmorValue"); }
    ui::Text& CTTotalMagicRes() const { return Total("MagicResValue"); }
    ui::Text& CTAttackSpeed() const { return Total("AttackSpeedValue"); }
    ui::Text& CTTotalHealth() const { return Total("HealthValue"); }
    ui::Text& CTTotalStrength() const { return Total("StrengthValue"); }
    ui::Text& CTTotalIntellect() const { return Total("IntellectValue"); }
    ui::Text& CTTotalDexterity() const { return Total("DexterityValue"); }
    // The spelling of the string has to match the object in the scene, so change both or neither.
    ui::Text& CTTotalVitallity() const { return Total("VitallityValue"); }

    Ref<ui::Button> BattleTabButton;
    Ref<ui::Button> CharacterTabButton;
    Ref<ui::Button> SkillsTabButton;
    Ref<ui::Button> GearTabButton;
    Ref<ui::Button> LGenderButtonMale;  ///< Both have a child "Highlight".
    Ref<ui::Button> LGenderButtonFemale;
    Ref<ui::Text> LSkinText;
    Ref<ui::Text> LHairText;
    Ref<ui::Text> LFacialHairText;  ///< Its grandparent is the whole row.
    Ref<ui::Text> LHairColorText;
    Ref<ui::Text> Decal1Text;
    Ref<ui::Text> Decal2Text;
    Ref<ui::Button> LSaveAndExit;
    Ref<SceneObject> CharacterTabContent;
    Ref<SceneObject> EditAppearanceTabContent;
    Ref<SceneObject> LAttributeHolder;
    Ref<SceneObject> CurrentGearHolder;
    Ref<SceneObject> ChangeGearTabContent;
    // ArenaUI::Init writes itself into this list, so it must be set before the first hero is
    // shown.
    Ref<ArenaEquipmentListAdapter> ArenaItemsList;
    Ref<SceneObject> CharTabTotalValuesHolder;
    Ref<ui::Text> InventoryLimits;
    Ref<SceneObject> BattleTabContent;
    // The selected indices of both dropdowns are kept in the local settings, so reordering the
    // options changes what a stored choice means.
    Ref<ui::Dropdown> TeammateOneDD;
    Ref<ui::Dropdown> TeammateTwoDD;
    Ref<SceneObject> SkillsTabContent;
    Ref<SceneObject> GearTabContent;

private:
    // The result is dereferenced at once, so each name passed here must exist under the holder.
    ui::Text& Total(std::string_view name) const { return *FindWidget<ui::Text>(*CharTabTotalValuesHolder, name); }
};

}  // namespace tavo
