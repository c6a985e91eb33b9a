/*
 * Plays synthesised clips through SDL_mixer. Prepare starts a thread that renders a score into a
 * Sound, Play reserves a Voice for it, and UpdateVoices, run each frame, starts voices whose sound
 * is ready and frees finished ones. The index of a voice is also its mixer channel, and sounds are
 * kept until the output is destroyed, so voices can point at them.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth/instruments.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

constexpr int kDeviceBufferFrames = 1024;

int MixerVolume(const AudioSource& source) {
    return source.IsMuted() ? 0 : static_cast<int>(source.Volume() * MIX_MAX_VOLUME);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA would fill standard error with complaints of its own.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looking the function up at run time avoids linking to ALSA; where it is not loaded, nothing
    // happens.
    if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(set)(IgnoreAlsaError);
}

}  // namespace

/// Has a thread of its own, which unlike the engine's workers can be stopped halfway.
struct AudioOutput::Sound {
    explicit Sound(const Score& score)
        : Notes(score), Synthesis([this](const std::stop_token& stop) {
              Samples = Synthesise(Notes, stop);
              Chunk.abuf = reinterpret_cast<Uint8*>(Samples.data());
              Chunk.alen = static_cast<Uint32>(Samples.size() * sizeof(int16_t));
              // Set last: once another thread sees true, the samples and the chunk are complete.
              Ready = true;
          }) {}

    // The key in sounds_ shares ownership of this score and so keeps it alive.
    const Score& Notes;
    std::vector<int16_t> Samples;
    Mix_Chunk Chunk{.volume = MIX_MAX_VOLUME};
    std::atomic<bool> Ready = false;
    // Must stay the last member. The thread then starts after the others are built, and on
    // destruction it is stopped and joined before they go.
    std::jthread Synthesis;
};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    if (!open_) return;
    // Ends playback while the samples still exist; sounds_ is freed only after this body.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open() {
    if (open_) return;
    // Keeps SDL from handling interrupt and termination signals itself; it has to be set before
    // SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kDeviceBufferFrames, nullptr, 0) == 0;
    if (!open_) {
        Log::Info("No sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer must have as many channels as there are voices, since they share indices.
    Mix_AllocateChannels(kChannels);
    Engine::Current().On(FramePhase::Effects).Add(this, &AudioOutput::UpdateVoices);
}

void AudioOutput::Prepare(const AudioClip& clip) {
    // Keyed by score, so clips that share one also share its samples.
    if (open_ && !sounds_.contains(clip.Notes())) sounds_[clip.Notes()] = std::make_unique<Sound>(*clip.Notes());
}

void AudioOutput::Play(const AudioSource& source, const AudioClip& clip) {
    // A voice without samples is free. With all channels taken, the new sound is dropped.
    const auto free = std::ranges::find(voices_, nullptr, &Voice::Samples);
    if (!open_ || free == voices_.end()) return;
    // Covers clips that were loaded before the device was opened.
    Prepare(clip);
    *free = {.Source = source, .Samples = sounds_.at(clip.Notes()).get()};
    // A sound that is ready starts now, not at the next frame's update.
    UpdateVoices();
}

void AudioOutput::Stop(const AudioSource& source, const AudioClip* clip) {
    for (int channel = 0; channel < kChannels; ++channel) {
        Voice& voice = voices_[channel];
        if (voice.Source != &source || (clip && &voice.Samples->Notes != clip->Notes().get())) continue;
        Mix_HaltChannel(channel);
        voice = {};
    }
}

void AudioOutput::ApplyVolume(const AudioSource& source) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (voices_[channel].Source == &source) Mix_Volume(channel, MixerVolume(source));
    }
}

void AudioOutput::UpdateVoices() {
    for (int channel = 0; channel < kChannels; ++channel) {
        Voice& voice = voices_[channel];
        if (!voice.Samples) continue;
        // A started voice is freed when its channel falls silent, a waiting one when its source is
        // gone, as its volume could no longer be read.
        if (voice.Started ? Mix_Playing(channel) == 0 : !voice.Source) {
            voice = {};
        } else if (!voice.Started && voice.Samples->Ready) {
            Mix_Volume(channel, MixerVolume(*voice.Source));
            Mix_PlayChannel(channel, &voice.Samples->Chunk, 0);
            voice.Started = true;
        }
    }
}

}  // namespace tavo
