/*
 * Lets the player spread attribute points on a working copy, TempAttributes, before anything is
 * written to the hero. InitCharacterDetails takes the copy and finds the widgets, so it has to run
 * before the methods that use them. SpendPoints changes the copy, then refreshes texts and
 * buttons. ConfirmAttributeChange writes the copy back and saves, passing InitCharacterDetails as
 * the callback so that the panel starts again from the hero's data.
 */
#include "arena/hub/lobby/arena_manager.h"
#include "arena/hub/lobby/arena_ui.h"
#include "engine/core/numbers.h"

namespace tavo {
namespace {

using KeshServer::CharacterAttributes;

constexpr int kAttributeAfterReset = 1;

// Member pointers let the loops below treat the attributes alike. Name is a lookup key for the
// row's scene object, and the result is dereferenced, so it has to match the scene's spelling
// exactly.
struct AttributeRow {
    std::string_view Name;
    int CharacterAttributes::* Points;
    Ref<ui::Text> ArenaUI::* Value;
    Ref<ui::Button> ArenaUI::* Increase;
    Ref<ui::Button> ArenaUI::* Decrease;
};

/// By CharacterAttributesEnum.
constexpr std::array<AttributeRow, 4> kAttributeRows{{
    {"Strength", &CharacterAttributes::Strength, &ArenaUI::CharAttrStrVal, &ArenaUI::CharAttrStrInc,
     &ArenaUI::CharAttrStrDec},
    {"Intellect", &CharacterAttributes::Intellect, &ArenaUI::CharAttrIntVal, &ArenaUI::CharAttrIntInc,
     &ArenaUI::CharAttrIntDec},
    {"Dexterity", &CharacterAttributes::Dexterity, &ArenaUI::CharAttrDexVal, &ArenaUI::CharAttrDexInc,
     &ArenaUI::CharAttrDexDec},
    {"Vitallity", &CharacterAttributes::Vitality, &ArenaUI::CharAttrVitVal, &ArenaUI::CharAttrVitInc,
     &ArenaUI::CharAttrVitDec},
}};

}  // namespace

void ArenaUI::InitCharacterDetails() {
    TempAttributes = *Hero().BaseAttributes;
    // Without unspent points at the start the buttons are hidden altogether.
    // CheckAttributesButtons merely disables them, so after the last point is spent Decrease can
    // still take it back.
    const bool editable = TempAttributes.HasUnspentPoints();
    const SceneObject& holder = LayoutMapper->AttributeHolder();
    for (const AttributeRow& row : kAttributeRows) {
        const SceneObject& widgets = *KeshServer::Utilities::GetChildByName(holder, row.Name);
        this->*row.Value = FindWidget<ui::Text>(widgets, "Value/Text");
        this->*row.Increase = FindWidget<ui::Button>(widgets, "Increase");
        this->*row.Decrease = FindWidget<ui::Button>(widgets, "Decrease");
        (this->*row.Increase)->Object().SetActive(editable);
        (this->*row.Decrease)->Object().SetActive(editable);
    }
    CharAttrAvailPointsText = FindWidget<ui::Text>(holder, "AvailPoints");
    CharAttrConfirm = FindWidget<ui::Button>(holder, "Confirm");
    CharAttrAvailPointsText->Object().SetActive(editable);
    CharAttrConfirm->Object().SetActive(editable);
    ShowAttributes();
    CheckAttributesButtons();
}

void ArenaUI::ShowAttributes() const {
    for (const AttributeRow& row : kAttributeRows)
        (this->*row.Value)->SetText(std::to_string(TempAttributes.*row.Points));
    CharAttrAvailPointsText->SetText(fmt::format(
        "Available Points: {}", SaturatingSubtract(TempAttributes.TotalPoints, TempAttributes.PointsSpent)));
}

// Decrease compares with the saved values, so confirmed points cannot be taken back one by one.
// With 5 saved and 7 in the copy it is enabled, and back at 5 it is disabled. Confirm needs at
// least one raised attribute.
void ArenaUI::CheckAttributesButtons() {
    const CharacterAttributes& saved = *Hero().BaseAttributes;
    bool anyRaised = false;
    for (const AttributeRow& row : kAttributeRows) {
        const bool raised = saved.*row.Points < TempAttributes.*row.Points;
        (this->*row.Increase)->SetInteractable(TempAttributes.HasUnspentPoints());
        (this->*row.Decrease)->SetInteractable(raised);
        anyRaised = anyRaised || raised;
    }
    CharAttrConfirm->SetInteractable(anyRaised);
}

// A negative amount gives points back: with a value of 7, 4 spent and -1 passed, the value becomes
// 6 and the spent count 3. An attr outside the table makes at() throw.
void ArenaUI::SpendPoints(int attr, int points) {
    int& value = TempAttributes.*kAttributeRows.at(attr).Points;
    value = SaturatingAdd(value, points);
    TempAttributes.PointsSpent = SaturatingAdd(TempAttributes.PointsSpent, points);
    ShowAttributes();
    CheckAttributesButtons();
}

void ArenaUI::ConfirmAttributeChange() {
    *Hero().BaseAttributes = TempAttributes;
    ArenaMan->SaveCharacter(WeakBind(this, &ArenaUI::InitCharacterDetails));
}

// Takes effect at once, without a press on Confirm. The spent count returns to zero, which makes
// the hero's whole total available again.
void ArenaUI::ResetAttributePoints() {
    for (const AttributeRow& row : kAttributeRows) TempAttributes.*row.Points = kAttributeAfterReset;
    TempAttributes.TotalPoints = Hero().BaseAttributes->TotalPoints;
    TempAttributes.PointsSpent = 0;
    ConfirmAttributeChange();
}

}  // namespace tavo
