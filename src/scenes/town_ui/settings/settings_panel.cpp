/*
 * Builds the settings: three switches beside three sliders in landscape, above them in portrait.
 * Two local helpers bind a control to the layout's widget and connect its changes to a method of
 * the SettingsManager, and SettingSwitch and SettingSlider then put it on a card with an icon.
 * Both orientations have controls of their own but report to the same manager.
 */
#include "scenes/town_ui/settings/settings_panel.h"

namespace tavo {
namespace {

using namespace kit;

Node SettingSwitch(std::string icon, const Node& toggle) {
    return Row("Setting", {Icon("Icon", std::move(icon)), toggle.Grow()}).On(Backing::Card).Pad(10, 2);
}

// The number or word beside the title starts empty. `value` is bound to that label so that it can
// be filled in later, and has to be the layout's own reference, not a copy of it.
Node SettingSlider(std::string icon, std::string title, Ref<ui::Text>& value, const Node& slider) {
    const Node heading =
        Row("Heading", {Icon("Icon", std::move(icon), 24), Label("Title", std::move(title), Style::Strong).Grow(),
                           Label("Value", "", Style::Strong).Tint(theme::kGold).OneLine().Bind(value)});
    return Column("Setting", {heading, slider}).Gap(0).On(Backing::Card).Pad({10, 8, 10, 0});
}

}  // namespace

Node SettingsPanel(const TownLayout& layout) {
    IngameUiLayout& widgets = layout.Widgets;
    auto& settings = layout.Town.Manager<SettingsManager>();
    const auto toggle = [&](std::string name, std::string text, Ref<ui::Toggle>& widget, auto action) {
        return SwitchRow(std::move(name), std::move(text)).Bind(widget).template OnChange<ui::Toggle>(settings, action);
    };
    const auto slider = [&](std::string name, Ref<ui::Slider>& widget, auto action) {
        // The steps are the indices of the cloud texts: five texts would give 0 to 4. All three
        // sliders use this range, so a text added for the clouds also adds a step to the trees and
        // the townsfolk. The array must not be empty, as its unsigned size less one would wrap
        // round to a huge number.
        constexpr auto kLastStep = static_cast<float>(SettingsManager::CloudDinstanceText.size() - 1);
        return SliderBar(std::move(name), 0, kLastStep).Bind(widget).template OnChange<ui::Slider>(settings, action);
    };

    const Node switches = Column("Switches",
        {
            SettingSwitch("music", toggle("Music", "Music", widgets.MusicToggle, &SettingsManager::OnMusicChange)),
            SettingSwitch(
                "sound", toggle("Effects", "Sound effects", widgets.SFXToggle, &SettingsManager::OnSFXChange)),
            SettingSwitch("cloud", toggle("CloudShadows", "Cloud shadows", widgets.CloudsShadowsToggle,
                                       &SettingsManager::OnCloudShadowsChange)),
        });
    const Node sliders = Column("Sliders",
        {
            SettingSlider("tree", "Trees", widgets.TreeAmount,
                slider("Trees", widgets.TreesSlider, &SettingsManager::OnTreesSliderChange)),
            SettingSlider("population", "Townsfolk", widgets.PeopleAmount,
                slider("Townsfolk", widgets.PeopleSlider, &SettingsManager::OnPeopleSliderChange)),
            SettingSlider("cloud", "Clouds", widgets.CloudsDistanceText,
                slider("Clouds", widgets.CloudsDistanceSlider, &SettingsManager::OnCloudsDistanceSliderChange)),
        });
    const Node body = layout.Landscape ? Row("Body", {switches.Equal().Expand(), sliders.Expand()})
                                       : Column("Body", {switches, sliders});
    return layout.MainPanel("SettingsPanel", GamePanel::SettingsPanel, "Settings", {540, 0}, {body})
        .Bind(widgets.SettingsPanel);
}

}  // namespace tavo
