/*
 * Passes a source's clips to the shared audio output and tracks the end of the main clip by the
 * clock, so IsPlaying works without a device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/time/clock.h"

namespace tavo {

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
    // Leaves sounds from PlayOnce running, except those with the same notes as the old clip.
    if (clip_) EngineState<AudioOutput>().Stop(*this, clip_.get());
    clip_ = std::move(clip);
    endsAt_ = clip_ ? Clock::PreciseRealNow() + clip_->Length() : 0;
    if (clip_) PlayOnce(*clip_);
}

void AudioSource::PlayOnce(const AudioClip& clip) const {
    EngineState<AudioOutput>().Play(*this, clip);
}

void AudioSource::Stop() {
    // clip_ is kept, so Clip still names the last one after a stop.
    endsAt_ = 0;
    EngineState<AudioOutput>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Clock::PreciseRealNow() < endsAt_;
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    EngineState<AudioOutput>().ApplyVolume(*this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    EngineState<AudioOutput>().ApplyVolume(*this);
}

}  // namespace tavo
