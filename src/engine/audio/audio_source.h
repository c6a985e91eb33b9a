#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tavo {

/// Plays clips, the same in both ears wherever its object stands. It falls silent when it is switched off.
class AudioSource : public Component {
public:
    /// Plays `clip` from its start in place of the last one given here.
    void Play(std::shared_ptr<const AudioClip> clip);
    /// Plays `clip` over whatever is sounding.
    void PlayOnce(const AudioClip& clip) const;
    void Stop();

    /// The last one given to Play.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Whether that clip is still running by the real clock, heard or not.
    bool IsPlaying() const;

    /// A muted source plays on silently.
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

    /// 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    double endsAt_ = 0;  ///< Real seconds.
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace tavo
