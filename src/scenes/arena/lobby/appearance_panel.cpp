/*
 * Builds the lobby's appearance editor: a pair of gender buttons, six steppers for the features
 * and a button to save. Clicks go straight to methods of ArenaUI, and the texts and buttons that
 * other code needs are bound to fields of the layout.
 */
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

// The name is both the object's name and the word on the button. The highlight is listed before
// the label, so the text is drawn over the gold.
Node GenderButton(ArenaUI& screen, std::string name, bool male) {
    const Node highlight = Art("Highlight", "skin/button_gold").Fill();
    return Art(name, "skin/button_wood")
        .Height(theme::kTouch)
        .Grow()
        .Add({highlight, Label("Text", name, Style::Hud).Centred().Fill({0, 0, 0, 4})})
        .OnClick(screen, &ArenaUI::OnGender, male);
}

/// The arrows stand at the ends of their cell; their touch areas lean inwards, clear of the next cell.
constexpr float kArrowTouchShift = 8;

// Both arrows call the same method, with false for the previous choice and true for the next.
// Their touch areas move by 8 and -8, each towards the middle of the cell. The given text is only
// what the label starts with; binding it to the reference lets it be changed later.
Node AppearanceStepper(
    ArenaUI& screen, std::string name, std::string text, void (ArenaUI::*step)(bool) const, Ref<ui::Text>& label) {
    return Row(std::move(name),
        {
            IconButton("Previous", "arrow_left", Hue::Wood, 30)
                .TouchShift({kArrowTouchShift, 0})
                .OnClick(screen, step, false),
            Group("Value", {Label("Text", std::move(text), Style::Strong).TextSize(14).OneLine().Centred().Bind(label)})
                .Expand(),
            IconButton("Next", "arrow_right", Hue::Wood, 30)
                .TouchShift({-kArrowTouchShift, 0})
                .OnClick(screen, step, true),
        })
        .Gap(0)
        .On(Backing::Inset)
        .Pad(3, 0);
}

}  // namespace

Node AppearancePanel(ArenaUI& screen, ArenaLayoutMapper& layout) {
    const Node dialog = Dialog("Editor", "Appearance", {380, 0},
        {
            Row("Gender",
                {
                    GenderButton(screen, "Male", true).Bind(layout.LGenderButtonMale),
                    GenderButton(screen, "Female", false).Bind(layout.LGenderButtonFemale),
                })
                .Gap(theme::kSmallGap),
            Cells("Features", {120, 48},
                {
                    AppearanceStepper(screen, "Skin", "Skin", &ArenaUI::OnSkin, layout.LSkinText),
                    AppearanceStepper(screen, "Hair", "Hair", &ArenaUI::OnHair, layout.LHairText),
                    AppearanceStepper(screen, "DecalOne", "Decal", &ArenaUI::OnDecal1, layout.Decal1Text),
                    AppearanceStepper(screen, "DecalTwo", "Decal", &ArenaUI::OnDecal2, layout.Decal2Text),
                    AppearanceStepper(screen, "Color", "Color", &ArenaUI::OnColor, layout.LHairColorText),
                    AppearanceStepper(screen, "Beard", "Beard", &ArenaUI::OnFacialHair, layout.LFacialHairText),
                },
                2)
                .Gap(theme::kSmallGap),
            TextButton("Save", "Save", Hue::Green, "check")
                .OnClick(screen, &ArenaUI::OnSaveCharacterAppearance)
                .Bind(layout.LSaveAndExit),
        })
                            .Gap(6);
    // The group spans the right half of its parent, and the left inset of -44 lets it begin 44
    // further left than the middle.
    return Group("Appearance", {dialog}).Fill({0.5f, 0}, ui::kTopRight, {-44, kLobbyTabMargins.Top, 0, 0});
}

}  // namespace tavo
