#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "base/instanced_manager.h"
#include "engine/core/event.h"

namespace tavo {

/// Where the settings panel's sliders and toggles stand.
struct SettingsControls {
    int Trees = 0;
    int People = 0;
    int CloudStep = 0;
    bool CloudShadows = false;
    bool Music = false;
    bool SFX = false;
};

/// The settings panel of the current orientation.
class SettingsView {
public:
    virtual SettingsControls ReadControls() const = 0;
    virtual void SetControls(const SettingsControls& controls) = 0;
    /// The upper end of the trees and townsfolk sliders.
    virtual void SetSlidersMaxValue(int maxValue) = 0;
    virtual void ShowAmounts(int trees, int people, std::string_view cloudDistance) = 0;

protected:
    ~SettingsView() = default;
};

/// The player's options on this device, each stored the moment it changes, and the numbers that follow from them.
class SettingsManager : public InstancedManager<SettingsManager> {
public:
    static constexpr std::array<std::string_view, 5> CloudDinstanceText{"Always", "Near", "Average", "Far", "Never"};

    int SlidersMaxValue = 0;
    int PeopleBaseNumber = 0;    ///< Townsfolk per slider step.
    int TreesBaseNumber = 0;     ///< Trees per land segment and slider step.
    int CloudsDistanceBase = 0;  ///< Camera height per slider step.
    int MaxTrees = 0;            ///< Per land segment.
    int MaxPeople = 0;
    bool MusicOn = true;
    bool SFXOn = true;
    int CloudsDistance = 0;  ///< The camera height above which clouds show.
    bool CloudsShadows = true;
    int TreesMultiplier = 0;
    int PeopleMultiplier = 0;
    int CloudsDistanceMultiplier = 0;
    bool TreesChanged = false;  ///< Since the trees were last regrown.

    Ref<SettingsView> View;
    /// Makes the routine that regrows the trees of every owned segment.
    std::function<StepRoutine()> RegrowTrees;
    /// The clouds are to look at CloudsDistance and CloudsShadows again.
    Event<> OnCloudsChanged;

    void PopulateSettings();
    void OnClosing();

    // Each goes by the state of its control in View, not by its argument.
    void OnTreesSliderChange(float value);
    void OnPeopleSliderChange(float value);
    void OnCloudsDistanceSliderChange(float value);
    void OnMusicChange(bool enabled);
    void OnSFXChange(bool enabled);
    void OnCloudShadowsChange(bool enabled);

    void OnFirstActive() override;

private:
    SettingsControls StoredControls() const;
    SettingsControls Controls() const { return View ? View->ReadControls() : StoredControls(); }
    void DeriveAmounts();
};

}  // namespace tavo
