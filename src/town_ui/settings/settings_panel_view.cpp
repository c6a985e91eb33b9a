/*
 * Copies settings to and from the widgets of the current layout alone, while the limits of two
 * sliders go to both layouts, so that they hold whichever one is current.
 */
#include "town_ui/settings/settings_panel_view.h"

#include "engine/core/numbers.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace tavo {

SettingsControls SettingsPanelView::ReadControls() const {
    const SettingsWidgets& widgets = LayoutMapper->Current();
    // The sliders work in floats, so their values become whole numbers here.
    return {.Trees = ToInt32(widgets.TreesSlider->Value()),
            .People = ToInt32(widgets.PeopleSlider->Value()),
            .CloudStep = ToInt32(widgets.CloudsDistanceSlider->Value()),
            .CloudShadows = widgets.CloudsShadowsToggle->IsOn(),
            .Music = widgets.MusicToggle->IsOn(),
            .SFX = widgets.SFXToggle->IsOn()};
}

void SettingsPanelView::SetControls(const SettingsControls& controls) {
    const SettingsWidgets& widgets = LayoutMapper->Current();
    // Set without notifying, so that showing a state is not taken for a change by the player.
    widgets.TreesSlider->SetValueWithoutNotify(static_cast<float>(controls.Trees));
    widgets.PeopleSlider->SetValueWithoutNotify(static_cast<float>(controls.People));
    widgets.CloudsDistanceSlider->SetValueWithoutNotify(static_cast<float>(controls.CloudStep));
    widgets.CloudsShadowsToggle->SetOnWithoutNotify(controls.CloudShadows);
    widgets.MusicToggle->SetOnWithoutNotify(controls.Music);
    widgets.SFXToggle->SetOnWithoutNotify(controls.SFX);
}

void SettingsPanelView::SetSlidersMaxValue(int maxValue) {
    for (const SettingsWidgets* widgets : LayoutMapper->Both()) {
        // The trees and the people share one limit; the clouds' slider counts steps and keeps its
        // own maximum.
        widgets->TreesSlider->SetMaxValue(static_cast<float>(maxValue));
        widgets->PeopleSlider->SetMaxValue(static_cast<float>(maxValue));
    }
}

void SettingsPanelView::ShowAmounts(int trees, int people, std::string_view cloudDistance) {
    const SettingsWidgets& widgets = LayoutMapper->Current();
    SetText(widgets.TreeAmount, std::to_string(trees));
    SetText(widgets.PeopleAmount, std::to_string(people));
    // The distance comes as finished text, since the slider itself holds just a step.
    SetText(widgets.CloudsDistanceText, cloudDistance);
}

}  // namespace tavo
