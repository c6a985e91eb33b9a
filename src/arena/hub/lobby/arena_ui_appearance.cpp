/*
 * Drives the lobby's appearance tab. Stepping an item changes the dresser at once, and the labels
 * are then read back from what the dresser wears, so they follow the model rather than a count
 * kept here. OnSaveCharacterAppearance gathers the worn ids and passes them on to be saved.
 * OnEditAppearance has to run before DropUnsavedLook, because it stores the colour text that the
 * latter puts back.
 */
#include "arena/battle/dresser/character_dresser.h"
#include "arena/hub/lobby/arena_manager.h"
#include "arena/hub/lobby/arena_ui.h"

namespace tavo {
namespace {

struct AppearanceLabel {
    ItemType Slot;
    std::string_view Word;
    Ref<ui::Text> ArenaLayoutMapper::* Label;
    bool ClearsNumber;  ///< Whether an empty slot reads as the bare word, or leaves the label alone.
};

constexpr std::array<AppearanceLabel, 5> kAppearanceLabels{{
    {ItemType::Skin, "Skin", &ArenaLayoutMapper::LSkinText, false},
    {ItemType::Beard, "Beard", &ArenaLayoutMapper::LFacialHairText, false},
    {ItemType::Hair, "Hair", &ArenaLayoutMapper::LHairText, false},
    {ItemType::Scar, "Decal", &ArenaLayoutMapper::Decal1Text, true},
    {ItemType::FaceFeature, "Decal", &ArenaLayoutMapper::Decal2Text, true},
}};

}  // namespace

void ArenaUI::InitCharacterAppearance() {
    const bool male = Hero().Appearance->Male;
    ShowGender(male);
    // The object switched here is two levels above the beard label, so a change of nesting in the
    // scene would toggle something else.
    LayoutMapper->FacialHairText().Object().Parent()->Parent()->SetActive(male);
    ShowAppearance();
}

void ArenaUI::ShowGender(bool male) const {
    LayoutMapper->GenderButtonMale().Object().Find("Highlight")->SetActive(male);
    LayoutMapper->GenderButtonFemale().Object().Find("Highlight")->SetActive(!male);
}

// Indexes count from zero but are shown from one, so a worn hair with Index 0 reads "Hair 1". An
// empty scar slot turns its label into "Decal", while an empty beard slot keeps its previous text.
void ArenaUI::ShowAppearance() const {
    for (const AppearanceLabel& entry : kAppearanceLabels) {
        ui::Text& label = *((*LayoutMapper).*entry.Label);
        if (const auto worn = CharDresser->GetEquipedItemFromSO(entry.Slot)) {
            label.SetText(fmt::format("{} {}", entry.Word, worn->Index + 1));
        } else if (entry.ClearsNumber) {
            label.SetText(entry.Word);
        }
    }
}

void ArenaUI::StepAppearance(ItemType type, bool next) const {
    CharDresser->ChangeItem(type, next);
    ShowAppearance();
}

void ArenaUI::OnColor(bool next) const {
    LayoutMapper->HairColorText().SetText(fmt::format("Color {}", CharDresser->ChangeHairColor(next) + 1));
}

void ArenaUI::OnEditAppearance() {
    LayoutMapper->EditAppearanceTabContent->SetActive(true);
    // ShowAppearance does not write the colour label, so its text is remembered here for
    // DropUnsavedLook.
    savedColorLabel_ = LayoutMapper->HairColorText().GetText();
    CameraToCloseUpPos();
}

void ArenaUI::DropUnsavedLook() {
    if (!ArenaMan) return;
    ArenaMan->ShowHero();
    LayoutMapper->HairColorText().SetText(savedColorLabel_);
}

void ArenaUI::OnGender(bool male) const {
    ShowGender(male);
    ArenaMan->OnSwitchGender(male);
}

void ArenaUI::OnSaveCharacterAppearance() {
    LayoutMapper->EditAppearanceTabContent->SetActive(false);
    const auto worn = [this](ItemType type) { return ItemIdOf(CharDresser->GetEquipedItemFromSO(type)); };
    ArenaMan->SaveAppearance(worn(ItemType::Skin), worn(ItemType::Beard), worn(ItemType::Hair),
                             CharDresser->HairColorIndex, worn(ItemType::Scar), worn(ItemType::FaceFeature));
    CameraToMainPos();
}

}  // namespace tavo
