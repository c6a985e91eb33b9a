/*
 * Tests the device settings, the music player and the resolution scaler through their manager
 * singletons. For the settings, a plain component takes the panel's place: a test edits its
 * Controls, calls the handler for that slider or toggle, and looks at the manager and at
 * LocalSettings. The other two depend on time, so their tests set track lengths or frame times and
 * step the engine until a change is due.
 */
#include <gmock/gmock.h>

#include "core/settings/dynamic_resolution_manager.h"
#include "core/settings/settings_manager.h"
#include "core/settings/sound_manager.h"
#include "engine/platform/frame_timing.h"
#include "engine/platform/local_settings.h"
#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

// Holds the controls as a plain value that both the test and the manager read and write.
// ShowAmounts joins its three arguments into one string, so a single comparison covers them all.
struct PlainSettingsView : Component, SettingsView {
    SettingsControls Controls;
    std::string Amounts;

    SettingsControls ReadControls() const override { return Controls; }
    void SetControls(const SettingsControls& controls) override { Controls = controls; }
    void SetSlidersMaxValue(int) override {}
    void ShowAmounts(int trees, int people, std::string_view clouds) override {
        Amounts = fmt::format("{} {} {}", trees, people, clouds);
    }
};

class DeviceSettings : public test::EngineTest {
protected:
    DeviceSettings() {
        // Amounts are a slider step times these bases: a trees step of 5 gives 5 * 10 = 50, a
        // cloud step of 3 gives 3 * 20 = 60.
        settings.TreesBaseNumber = 10;
        settings.PeopleBaseNumber = 7;
        settings.CloudsDistanceBase = 20;
        settings.View = view;
    }

    SettingsManager& settings = *SettingsManager::Instance();
    // Must stay below settings, because members are initialised in declaration order and this one
    // is added to the manager's object.
    PlainSettingsView& view = settings.Object().Add<PlainSettingsView>();
};

TEST_F(DeviceSettings, StartFromTheStoreAndFollowTheControls) {
    LocalSettings::SetInt("SFXOn", 2);
    Step();
    settings.PopulateSettings();
    EXPECT_EQ(view.Amounts, "20 14 Average");
    EXPECT_TRUE(view.Controls.Music);
    EXPECT_FALSE(view.Controls.SFX) << "only 1 is on";

    // The ends are special: step 0 gives -1 instead of 0, and step 4 gives 500 instead of 80. Step
    // 99 is held to 500 as well, yet the store keeps the raw 99. The handler's argument stays 2
    // throughout, which shows that the step is read from the view.
    for (const auto& [step, height] : std::map<int, int>{{0, -1}, {1, 20}, {3, 60}, {4, 500}, {99, 500}}) {
        view.Controls.CloudStep = step;
        settings.OnCloudsDistanceSliderChange(2);
        EXPECT_EQ(settings.CloudsDistance, height);
        EXPECT_EQ(LocalSettings::GetInt("CloudsDistanceMultiplier"), step);
    }
}

TEST_F(DeviceSettings, TreesRegrowOnceWhenThePanelCloses) {
    int regrowths = 0;
    settings.RegrowTrees = [&]() -> StepRoutine {
        ++regrowths;
        co_return;
    };
    Step();
    view.Controls.Trees = 5;
    settings.OnTreesSliderChange(0);
    EXPECT_EQ(settings.MaxTrees, 50);
    EXPECT_EQ(regrowths, 0);
    settings.OnClosing();
    // The first closing uses up the pending change, so the second finds nothing to regrow.
    settings.OnClosing();
    EXPECT_EQ(regrowths, 1);
}

TEST_F(DeviceSettings, MutedMusicRotatesWithoutRepeats) {
    SoundManager& sound = *SoundManager::Instance();
    sound.MusicAS = sound.Object().Add<AudioSource>();
    const auto shortTrack = AudioClip::Load("effects/button_click");
    // Both entries are the same clip, so a repeat can only be told by the index in NowPlaying.
    sound.Music = {shortTrack, shortTrack};
    Step();
    sound.StartMusic();
    settings.OnMusicChange(true);
    EXPECT_TRUE(sound.MusicAS->IsMuted());

    for (int round = 0; round < 6; ++round) {
        const int playing = sound.NowPlaying;
        // One frame past the track and the pause after it, so the next track has already been
        // chosen.
        StepSeconds(shortTrack->Length() + SoundManager::kSecondsBetweenTracks + kFrameSeconds);
        EXPECT_NE(sound.NowPlaying, playing);
    }
    // With one track left a repeat can't be avoided; the choice has to settle on index 0 both
    // times.
    sound.Music.resize(1);
    sound.StartMusic();
    sound.StartMusic();
    EXPECT_EQ(sound.NowPlaying, 0);
}

using DynamicResolution = test::EngineTest;

TEST_F(DynamicResolution, StepsToTheFloorOfItsDensityAndBack) {
    using namespace KeshServer;
    const auto limit = [](float dpi, float scale) { return std::make_shared<DPILimits>(DPILimits{dpi, scale}); };
    // The floor comes from the entry with the highest density that does not exceed the screen's,
    // here 0.625. The 0.1 entry lies one above the screen, and the 0.9 entry is a poorer match.
    const auto config = std::make_shared<DynamicResolutionSettings>(DynamicResolutionSettings{
        .Active = true,
        .ScalingLimits = {limit(0, 0.9f), limit(Screen::Dpi() + 1, 0.1f), limit(Screen::Dpi(), 0.625f)},
        .ResolutionDecreaseThresholdms = 30,
        .ResolutionIncreaseThresholdms = 10,
        .ScalingStep = 0.25f});
    DynamicResolutionManager& manager = *DynamicResolutionManager::Instance();
    std::vector<float> resizes;
    manager.OnResizeBuffers.Add([&](Vector2 scale) {
        EXPECT_EQ(scale.x, scale.y);
        resizes.push_back(scale.x);
    });
    // Returns the resizes of this run alone: std::exchange hands over the list and leaves it empty
    // for the next one.
    const auto run = [&](double frameMilliseconds, int frames) {
        ReportFrameTiming({.CpuFrameTime = frameMilliseconds});
        Step(frames);
        return std::exchange(resizes, {});
    };

    manager.Init(config);
    EXPECT_THAT(run(40, 3), testing::IsEmpty()) << "it averages no frames";
    config->NumFramesAvg = 2;
    manager.Init(config);
    config->Active = false;
    // Init with an inactive config does not stop scaling that is already set up, as the resizes
    // below show.
    manager.Init(config);
    // 40 ms is over the limit of 30, so the scale drops by 0.25 to 0.75; the next step would be
    // 0.5 and is held at 0.625.
    EXPECT_THAT(run(40, 5), testing::ElementsAre(1, 0.75f, 0.625f, 0.625f));
    // Two frames push the 40 ms values out of the average, so their resizes are dropped. After
    // that 20 ms lies between both thresholds and nothing changes.
    run(20, 2);
    EXPECT_THAT(run(20, 3), testing::IsEmpty());
    // 0.625 + 0.25 = 0.875, and the next step, 1.125, is capped at 1.
    EXPECT_THAT(run(5, 4), testing::ElementsAre(0.875f, 1));
}

}  // namespace
}  // namespace tavo
