/*
 * Loads the stored options at the start and, whenever a control changes, reads the panel, stores
 * the new value and passes on what follows from it. DeriveAmounts is the one place that turns
 * slider steps into amounts and shows them. Clouds are told through an event and sound through the
 * SoundManager, while regrowing the trees waits until the panel closes.
 */
#include "core/settings/settings_manager.h"

#include <algorithm>

#include "base/constants.h"
#include "core/settings/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/platform/local_settings.h"

namespace tavo {
namespace {

namespace Keys = Constants::Prefs::Settings;

constexpr int kDefaultSliderStep = 2;
constexpr int kLastCloudStep = SettingsManager::CloudDinstanceText.size() - 1;
constexpr int kBelowEveryCamera = -1;
constexpr int kAboveEveryCamera = 500;

bool IsStoredOn(std::string_view key) {
    // An option that was never stored counts as on; a stored value other than 1 counts as off.
    return LocalSettings::GetInt(key, 1) == 1;
}

template <class T>
void StoreOption(std::string_view key, T& field, T value) {
    field = value;
    LocalSettings::SetInt(key, value);
}

int CloudHeight(int step, int heightPerStep) {
    if (step == 0) return kBelowEveryCamera;
    // With 100 per step, steps 1 to 3 give 100, 200 and 300. The two ends ignore the base: step 0
    // gives -1 and step 4 gives 500.
    return step == kLastCloudStep ? kAboveEveryCamera : step * heightPerStep;
}

}  // namespace

void SettingsManager::OnFirstActive() {
    TreesMultiplier = LocalSettings::GetInt(Keys::TreesMultiplier, kDefaultSliderStep);
    PeopleMultiplier = LocalSettings::GetInt(Keys::PeopleMultiplier, kDefaultSliderStep);
    MusicOn = IsStoredOn(Keys::MusicOn);
    SFXOn = IsStoredOn(Keys::SFXOn);
    CloudsDistanceMultiplier = LocalSettings::GetInt(Keys::CloudsDistanceMultiplier, kDefaultSliderStep);
    CloudsShadows = IsStoredOn(Keys::CloudsShadows);
    if (View) View->SetSlidersMaxValue(SlidersMaxValue);
    DeriveAmounts();
    OnCloudsChanged();
}

void SettingsManager::PopulateSettings() {
    if (View) View->SetControls(StoredControls());
    DeriveAmounts();
}

void SettingsManager::OnClosing() {
    // The flag is cleared as it is read, so closing again without moving the slider does not
    // regrow the trees a second time.
    if (std::exchange(TreesChanged, false) && RegrowTrees) StartRoutine(RegrowTrees());
}

void SettingsManager::OnTreesSliderChange(float) {
    // Without a view, Controls returns the stored fields, so the call merely writes the present
    // value again.
    StoreOption(Keys::TreesMultiplier, TreesMultiplier, Controls().Trees);
    DeriveAmounts();
    TreesChanged = true;
}

void SettingsManager::OnPeopleSliderChange(float) {
    StoreOption(Keys::PeopleMultiplier, PeopleMultiplier, Controls().People);
    DeriveAmounts();
}

void SettingsManager::OnCloudsDistanceSliderChange(float) {
    StoreOption(Keys::CloudsDistanceMultiplier, CloudsDistanceMultiplier, Controls().CloudStep);
    DeriveAmounts();
    OnCloudsChanged();
}

void SettingsManager::OnCloudShadowsChange(bool) {
    StoreOption(Keys::CloudsShadows, CloudsShadows, Controls().CloudShadows);
    OnCloudsChanged();
}

void SettingsManager::OnMusicChange(bool) {
    StoreOption(Keys::MusicOn, MusicOn, Controls().Music);
    SoundManager::Instance()->SetVolumes();
}

void SettingsManager::OnSFXChange(bool) {
    StoreOption(Keys::SFXOn, SFXOn, Controls().SFX);
    SoundManager::Instance()->SetVolumes();
}

SettingsControls SettingsManager::StoredControls() const {
    // The values are matched by position, so their order must follow the fields of
    // SettingsControls; two swapped integers or two swapped switches would still compile.
    return {TreesMultiplier, PeopleMultiplier, CloudsDistanceMultiplier, CloudsShadows, MusicOn, SFXOn};
}

void SettingsManager::DeriveAmounts() {
    // The step indexes CloudDinstanceText, so a stored 9 is treated as 4 and a negative one as 0.
    // The field itself keeps its value.
    const int cloudStep = std::clamp(CloudsDistanceMultiplier, 0, kLastCloudStep);
    // Three steps of 50 trees give 150; a product too large for an integer stops at the limit.
    MaxTrees = SaturatingMultiply(TreesMultiplier, TreesBaseNumber);
    MaxPeople = SaturatingMultiply(PeopleMultiplier, PeopleBaseNumber);
    CloudsDistance = CloudHeight(cloudStep, CloudsDistanceBase);
    if (View) View->ShowAmounts(MaxTrees, MaxPeople, CloudDinstanceText[cloudStep]);
}

}  // namespace tavo
