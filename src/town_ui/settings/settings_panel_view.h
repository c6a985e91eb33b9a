#pragma once

#include "core/settings/settings_manager.h"
#include "town_ui/ingame_ui_layout_mapper.h"

namespace tavo {

/// Lets the settings manager read and set the settings panel of the current orientation.
class SettingsPanelView : public Component, public SettingsView {
public:
    Ref<IngameUiLayoutMapper> LayoutMapper;

    SettingsControls ReadControls() const override;
    void SetControls(const SettingsControls& controls) override;
    void SetSlidersMaxValue(int maxValue) override;
    void ShowAmounts(int trees, int people, std::string_view cloudDistance) override;
};

}  // namespace tavo
