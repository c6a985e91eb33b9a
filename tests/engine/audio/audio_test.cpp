/*
 * Measures sound by its loudest sample, from notes synthesised directly and from what an open
 * device plays. For the device, SDL's disk driver writes the samples to a file in a temporary
 * folder, and Listen() steps the engine until enough new ones are there to read. Further tests run
 * a clip with no device and check that a faulty recipe names its field.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace tavo {
namespace {

constexpr int kAudible = 2000;
constexpr size_t kSamplesPerSecond = size_t{2} * 44100;

// Samples are widened to int first, so -32768 gives 32768 rather than overflowing; no samples give
// 0.
int Loudest(std::span<const int16_t> samples) {
    int loudest = 0;
    for (const int sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

class Audio : public test::EngineTest {
protected:
    // The variables belong to the whole process and would reach later tests.
    ~Audio() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void OpenDevice(const char* driver) {
        // SDL reads both variables when the device opens, so they come before Open().
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        EngineState<AudioOutput>().Open();
    }

    /// The loudest sample of the next `seconds` that the device plays.
    int Listen(float seconds) {
        // Listening starts at the file's present end. The file must exist by now, as file_size()
        // throws otherwise.
        const size_t start = std::filesystem::file_size(recording) / sizeof(int16_t);
        std::vector<int16_t> samples(static_cast<size_t>(seconds * kSamplesPerSecond));
        for (; std::filesystem::file_size(recording) < (start + samples.size()) * sizeof(int16_t); Step()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string bytes = ReadFile(recording).value();
        std::memcpy(samples.data(), &bytes[start * sizeof(int16_t)], samples.size() * sizeof(int16_t));
        return Loudest(samples);
    }

    test::TemporaryFolder folder;
    std::filesystem::path recording = folder.Path() / "sound.raw";
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(Audio, EveryEffectIsHeardWithoutClippingAndEndsInSilence) {
    for (const char* name :
         {"building_placed", "button_click", "coins_earned", "order_placed", "pop_up_open", "window_open"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = Synthesise(*AudioClip::Load(std::string("effects/") + name)->Notes());
        EXPECT_GT(Loudest(samples), kAudible);
        // A clipped peak would reach INT16_MAX, and a tail still loud at its end could stop with a
        // click.
        EXPECT_LT(Loudest(samples), INT16_MAX);
        EXPECT_LT(Loudest(std::span(samples).last(16)), 100);
    }
}

TEST_F(Audio, BothTracksLastAMinuteAndOpenAudibly) {
    for (const char* name : {"music/harbour_morning", "music/lantern_evening"}) {
        SCOPED_TRACE(name);
        Score score = *AudioClip::Load(name)->Notes();
        EXPECT_GE(std::ranges::max(score.Notes, {}, &Note::Start).Start, 60);

        // Synthesising just the opening second spares the full minute. The new length covers each
        // kept note, which ends by 1 + its duration, below the longest duration + 4.
        std::erase_if(score.Notes, [](const Note& note) { return note.Start > 1; });
        score.Length = std::ranges::max(score.Notes, {}, &Note::Duration).Duration + 4;
        EXPECT_GT(Loudest(Synthesise(score)), kAudible);
    }
}

TEST_F(Audio, TheDevicePlaysASourceUnlessItIsMuted) {
    OpenDevice("disk");
    ASSERT_TRUE(EngineState<AudioOutput>().IsOpen());
    const auto clip = AudioClip::Load("effects/coins_earned");
    source.Play(clip);
    bool heard = false;
    // Sound may take a few windows to reach the file, so up to 100 of 0.1 seconds are tried.
    for (int attempt = 0; attempt < 100 && !heard; ++attempt) heard = Listen(0.1f) > kAudible;
    EXPECT_TRUE(heard);

    source.SetMuted(true);
    // Lets samples queued before the muting run out, so that the next window holds just the muted
    // clip.
    Listen(0.1f);
    source.Play(clip);
    EXPECT_EQ(Listen(0.2f), 0);
}

TEST_F(Audio, WithoutADeviceAClipRunsItsLengthInSilence) {
    OpenDevice("none");
    EXPECT_FALSE(EngineState<AudioOutput>().IsOpen());
    source.Play(AudioClip::Load("effects/coins_earned"));
    StepSeconds(source.Clip()->Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ABadRecipeNamesItsFaultyField) {
    const std::filesystem::path file = folder.Path() / "tune.json";
    // With four beats to a bar: H is no note letter here, a bar of three beats is short, and there
    // is no kazoo.
    for (const auto& [phrase, instrument, field] : {std::tuple{"H4:4", "harp", "phrases.a"},
                                                    {"C4:3 | C4:4", "harp", "phrases.a"},
                                                    {"C4:4", "kazoo", "instrument"}}) {
        ASSERT_FALSE(WriteFileAtomically(file, fmt::format(R"({{"beatsPerBar": 4, "phrases": {{"a": "{}"}},
                                   "parts": [{{"instrument": "{}", "play": ["a"]}}]}})",
                                                           phrase, instrument)));
        EXPECT_THAT([&] { Score::Read(DataNode::LoadFile(file)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(field)));
    }
}

}  // namespace
}  // namespace tavo
