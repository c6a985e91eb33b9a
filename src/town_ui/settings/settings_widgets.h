/*
 * Groups the references to the settings panel, its toggles and sliders, and the texts that show
 * amounts beside the sliders.
 */
#pragma once

#include "town_ui/widgets/widget_refs.h"

namespace tavo {

struct SettingsWidgets {
    Ref<ui::Rectangle> SettingsPanel;
    Ref<ui::Toggle> SFXToggle;
    Ref<ui::Toggle> MusicToggle;
    Ref<ui::Slider> TreesSlider;
    Ref<ui::Text> TreeAmount;
    Ref<ui::Slider> PeopleSlider;
    Ref<ui::Text> PeopleAmount;
    Ref<ui::Slider> CloudsDistanceSlider;
    Ref<ui::Text> CloudsDistanceText;
    Ref<ui::Toggle> CloudsShadowsToggle;
};

}  // namespace tavo
