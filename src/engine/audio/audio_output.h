#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace tavo {

class AudioSource;

/// The sound device. Reached through EngineState. Until it is opened everything plays in silence.
class AudioOutput : public Referable {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput() override;

    /// Having no device is not a failure.
    void Open();
    bool IsOpen() const { return open_; }

    /// Starts synthesising `clip` in the background, so that it is ready when it is played.
    void Prepare(const AudioClip& clip);

    /// A clip that is not ready yet starts as soon as it is.
    void Play(const AudioSource& source, const AudioClip& clip);
    /// Ends what `source` plays: `clip` only, or everything.
    void Stop(const AudioSource& source, const AudioClip* clip = nullptr);
    void ApplyVolume(const AudioSource& source);

private:
    static constexpr int kChannels = 24;

    struct Sound;
    struct Voice {
        Ref<const AudioSource> Source;
        Sound* Samples = nullptr;  ///< None while the channel is free.
        bool Started = false;
    };

    void UpdateVoices();

    bool open_ = false;
    std::map<std::shared_ptr<const Score>, std::unique_ptr<Sound>> sounds_;
    std::array<Voice, kChannels> voices_;
};

}  // namespace tavo
